/*
 * Declares the dispatcher for the page's messages and the interface it needs from its owner.
 * Messages enter through handlePostedMessage and reach the private handlers, while the other
 * public methods let native code start the same actions without a message. Some handlers answer at
 * once, others only after a biometric prompt. Status and wallet answers leave through the owner,
 * and the login leaves through the interactor delegate.
 */
#pragma once

#include <memory>
#include <string>

#include "bridge/view_interactor_delegate.h"
#include "page/portal_messages.h"
#include "page/test_messages.h"

namespace zelto {

/// The dispatcher's owner: it sends the answers, and has the running scenario.
class PostMessageHandlersDelegate : public TestRun {
 public:
  virtual ~PostMessageHandlersDelegate() = default;

  /// A status that answers no particular request has the empty id.
  void injectBiometricsStatus() { injectBiometricsStatus(std::string()); }
  // An override in a derived class hides the overload without arguments, so the class must bring
  // it back with a using-declaration, as ViewInteractor does.
  virtual void injectBiometricsStatus(const std::string& requestId) = 0;
  virtual void injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable) = 0;
  virtual void injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                                    const std::string& message) = 0;
};

/// Turns the page's messages into actions on the device. A request that cannot be served gets no answer.
class PostMessageHandlers final : public std::enable_shared_from_this<PostMessageHandlers> {
 public:
  // Create it with std::make_shared. The prompt in triggerBiometry holds weak_from_this(), which
  // is empty for an object that no shared_ptr owns.
  PostMessageHandlers(std::weak_ptr<PostMessageHandlersDelegate> delegate,
                      std::weak_ptr<ViewInteractorDelegate> interactorDelegate)
      : delegate_(std::move(delegate)), interactorDelegate_(std::move(interactorDelegate)) {}

  // One message may match several records, and then each matching handler runs.
  void handlePostedMessage(const platform::WKScriptMessage&);

  // The id is handed back with the login; it is empty when no request from the page stands behind
  // the call.
  void triggerBiometry(const std::string& messageId);
  // A wish, not a setter: a change takes effect only after a passed prompt, which may be later
  // than the return of this call.
  void updateBiometricsStatus(bool isEnabled);

  // This method and the three after it serve both the page's messages and the events that
  // ViewInteractor receives, so a change here affects both routes.
  void loginReady();
  void loggedIn();
  void biometricsSuggested();
  void handleEulaTransition(bool appeared);

 private:
  /// Calls the handler if the message is its record, and says whether it was.
  template <class Record>
  bool offer(const PostedMessage&, void (PostMessageHandlers::*handler)(const Record&));

  // The parameter type is what selects the messages for a handler. Two handlers with the same
  // record type would both run.
  void handleGetBiometricsStatusMessage(const WKWebViewPostedMessageGetBiometricsStatus&);
  void handlePresaveCredentialsMessage(const WKWebViewPostedMessagePresaveCredentials&);
  void handleClearSavedCredentialsMessage(const WKWebViewPostedMessageRemoveSavedCredentials&);
  void handleCheckApplePayAvailability(const WKWebViewPostedMessageCheckApplePayAvailability&);

  // In credential_flows.cpp.
  void handleSaveCredentials(const WKWebViewPostedMessageSaveCredentials&);
  void handleTriggerBiometrics(const WKWebViewPostedMessageTriggerBiometry&);
  void handleUpdateBiometricsStatus(const WKWebViewPostedMessageUpdateBiometricsStatus&);
  void handleUpdateCurrentDismissStatus(const WKWebViewPostedMessageUpdateCurrentDismissStatus&);
  // Performs no check of its own, so call it only once the prompt has passed.
  void processBiometryResult(const std::string& messageId, const CredentialPair&);
  // Neither this nor disableBiometrics looks at the current choice; updateBiometricsStatus has
  // done that before calling them.
  void enableBiometrics();
  void disableBiometrics();

  // In harness/report_routing.cpp.
  void handlePostedTestMessage(const WKWebViewPostedMessageTest&);
  // The record carries nothing that is used here: its arrival is the whole message. The same holds
  // for the next two handlers, while the one for the EULA passes on a flag.
  void handleLoginReady(const WKWebViewPostedMessageLoginPageReady&) { loginReady(); }
  void handleLoggedIn(const WKWebViewPostedMessageLoggedIn&) { loggedIn(); }
  void handleBiometricsSuggested(const WKWebViewPostedMessageBiometricsSuggested&) { biometricsSuggested(); }
  void handleEulaAppearedMessage(const WKWebViewPostedMessageEulaTransition& eula) {
    handleEulaTransition(eula.exists);
  }
  void handleLoggedOutBanner(const WKWebViewPostedMessageLoggedOutBannerAppeared&);
  void handlePreviewPlatformsSwiperAppeared(const WKWebViewPostedMessageSwiperAppeared&);
  void handleBiometryDismissButtonAppeared(const WKWebViewPostedMessageDismissBiometryModalButtonAppeared&);
  void handleBiometryDismissButtonClicked(const WKWebViewPostedMessageDismissBiometryModalButtonClicked&);
  void handlePlatformRedirectCompleted(const WKWebViewPostedMessagePlatformRedirectCompleted&);
  void handleCheckBiometryModalVisibility(const WKWebViewPostedMessageCheckBiometryModalVisibility&);
  void handleQuillonAnnouncementAppeared(const WKWebViewPostedMessageQuillonAnnouncementAppeared&);
  void announceToLocalPageTest(const platform::WKScriptMessage&);
  /// Verdicts for the local test page. Each counts only when its case is the one under test.
  void testFinishedIfHtmlIs(LoadHtmlTest, bool passed);
  void testPassedIfHtmlIs(LoadHtmlTest test) { testFinishedIfHtmlIs(test, true); }
  void testFailedIfHtmlIs(LoadHtmlTest test) { testFinishedIfHtmlIs(test, false); }
  // While this is true, triggerBiometry and updateBiometricsStatus stop after their verdict,
  // before a prompt or a change.
  bool isLocalPageTestRunning() const;

  // Weak because the owner holds this dispatcher through a shared_ptr, and a strong pointer back
  // would keep both alive for good. Lock it at each use, since the owner may go while a prompt is
  // open.
  std::weak_ptr<PostMessageHandlersDelegate> delegate_;
  // Used to hand over the login after a passed prompt; statuses go through `delegate_`.
  std::weak_ptr<ViewInteractorDelegate> interactorDelegate_;
};

}  // namespace zelto
