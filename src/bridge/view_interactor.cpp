/*
 * Passes traffic both ways between the page and the message dispatcher. Calls meant for the page
 * go to the weakly held delegate, and events received from the page go to the dispatcher.
 * setDelegates has to run first: until then there is no dispatcher and no delegate, so events
 * reach no handler and injections reach no page. Some events also move the full-flow test forward.
 */
#include "bridge/view_interactor.h"

#include "analytics/zelto_analytics.h"
#include "platform/while_alive.h"
#include "settings/settings.h"

namespace zelto {

using platform::ifAlive;

// The interactor must already be owned by a shared_ptr, or the dispatcher gets an empty pointer to
// its owner and its statuses go nowhere. A second call replaces the dispatcher with a new one.
void ViewInteractor::setDelegates(std::weak_ptr<ViewInteractorDelegate> viewDelegate,
                                  std::weak_ptr<ViewInteractorTestDelegate> testView) {
  delegate = std::move(viewDelegate);
  testDelegate = std::move(testView);
  // Passes the member and not `viewDelegate`, which has been moved from by now.
  postMessagesHandler = std::make_shared<PostMessageHandlers>(weak_from_this(), delegate);
}

// Called by ViewController::loadRootUrl after the user has decided on tracking, and before the
// page is loaded.
void ViewInteractor::initTracking() {
  if (Settings::isSegmentEnabled()) ZeltoAnalytics::setupSegment();
}

// False both when the view is gone and when it is there but has no web view available.
bool ViewInteractor::webViewIsAvailable() const {
  const auto page = delegate.lock();
  return page && page->webViewIsAvailable();
}

void ViewInteractor::evaluate(const std::string& javascript, platform::EvaluationCompletion completion) const {
  ifAlive(delegate, &ViewInteractorDelegate::evaluate, javascript, std::move(completion));
}

// The completion refers to the interactor weakly, so a late answer does not keep it alive. An
// error is printed and judged as a failed delivery; no error counts as a delivery.
void ViewInteractor::injectBiometricsStatus(const std::string& requestId) {
  const auto completion = [](ViewInteractor& self, const std::optional<platform::Error>& error) {
    printingFailure()(error);
    self.judgeStatusAnswer(!error);
  };
  ifAlive(delegate, &ViewInteractorDelegate::injectBiometricsStatus, requestId,
          platform::whileAlive(weak_from_this(), completion));
}

void ViewInteractor::injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable) {
  ifAlive(delegate, &ViewInteractorDelegate::injectApplePayAvailabilitySuccess, eventId, isAvailable,
          printingFailure("Inject ApplePay success failed: "));
}

void ViewInteractor::injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                                          const std::string& message) {
  ifAlive(delegate, &ViewInteractorDelegate::injectApplePayAvailabilityError, eventId, type, message,
          printingFailure("Inject ApplePay error failed: "));
}

// The dispatcher handles the transition before the full-flow test moves on. The test step runs
// even when there is no dispatcher.
void ViewInteractor::eulaTransitionReceived(bool appeared) {
  if (postMessagesHandler) postMessagesHandler->handleEulaTransition(appeared);
  advanceFullFlowPastEula(appeared);
}

void ViewInteractor::firstLoggedInReceived() {
  if (postMessagesHandler) postMessagesHandler->loginReady();
  advanceFullFlowPastFirstLogin();
}

void ViewInteractor::biometricsSuggestionReceived() {
  if (postMessagesHandler) postMessagesHandler->biometricsSuggested();
}

// Ends in loginReady, as do firstLoggedInReceived and biometricsStatusRecieved, so a change to
// loginReady affects all three.
void ViewInteractor::loggedOutReceived() {
  if (postMessagesHandler) postMessagesHandler->loginReady();
}

// Takes the same path as a request from the page: it leads to a prompt, or to nothing if
// biometrics are already in use.
void ViewInteractor::injectBiometryEnabled() {
  if (postMessagesHandler) postMessagesHandler->updateBiometricsStatus(true);
}

void ViewInteractor::biometricsStatusRecieved() {
  if (postMessagesHandler) postMessagesHandler->loginReady();
}

// No request from the page stands behind this, so the login is injected with an empty id.
void ViewInteractor::biometricsLoginReceived() {
  if (postMessagesHandler) postMessagesHandler->triggerBiometry("");
}

void ViewInteractor::loggedInReceived() {
  if (postMessagesHandler) postMessagesHandler->loggedIn();
}

}  // namespace zelto
