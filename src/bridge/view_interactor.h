/*
 * Declares the object that joins the page's view, the message dispatcher and the UI tests. It is
 * at once the dispatcher's owner, the receiver of script events and the holder of the test state
 * inherited through TestRun. It must be owned by a shared_ptr, and setDelegates must be called
 * before it can pass anything on. Answers then flow from the dispatcher through the overrides to
 * the delegate, and events flow the other way.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bridge/post_message_handlers.h"
#include "webview/script_message_delegate.h"

namespace zelto {

/// Stands between everything that has something to say to the page and the view controller that shows it. It owns the
/// dispatcher and the running test scenario. Without a delegate its operations do nothing and call no completion.
class ViewInteractor final : public PostMessageHandlersDelegate,
                             public ZeltoScriptMessageDelegate,
                             public std::enable_shared_from_this<ViewInteractor> {
 public:
  // Null until setDelegates, so check it before use. The dispatcher points back only weakly, which
  // avoids an ownership cycle.
  std::shared_ptr<PostMessageHandlers> postMessagesHandler;
  // Weak, because MainRouter may hold the interactor in a static pointer, and a strong one here
  // would then keep the view alive as well.
  std::weak_ptr<ViewInteractorDelegate> delegate;
  std::weak_ptr<ViewInteractorTestDelegate> testDelegate;

  /// Also makes the dispatcher.
  void setDelegates(std::weak_ptr<ViewInteractorDelegate>, std::weak_ptr<ViewInteractorTestDelegate>);
  // Sets up Segment if the settings enable it, and otherwise does nothing.
  void initTracking();
  bool webViewIsAvailable() const;
  // The completion may be left out when the outcome does not matter.
  void evaluate(const std::string& javascript, platform::EvaluationCompletion = {}) const;

  using PostMessageHandlersDelegate::injectBiometricsStatus;
  // Goes to the page and then has the outcome judged for a running test, whether or not the status
  // answers a request.
  void injectBiometricsStatus(const std::string& requestId) override;
  void injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable) override;
  void injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                            const std::string& message) override;

  // This and the seven overrides after it are events from the script message delegate. They reuse
  // the dispatcher's public methods, so that an event and the matching posted message have the
  // same effect.
  void eulaTransitionReceived(bool appeared) override;
  void firstLoggedInReceived() override;
  void biometricsSuggestionReceived() override;
  void loggedOutReceived() override;
  void injectBiometryEnabled() override;
  void biometricsStatusRecieved() override;
  void biometricsLoginReceived() override;
  void loggedInReceived() override;

  // The rest drives the UI tests, and is in harness/orchestration.cpp.
  void setUserAlternateUrl() { useAlternateTestUrl = true; }
  void setTestHtml(LoadHtmlTest);
  void setTestHtml(std::optional<LoadHtmlTest>, std::string email, std::string password);
  void setTestDecisionHandler(DecisionHandlers);
  void setTestEula(EulaTest, bool useAlternateUrl);
  void setTestBackground(const CredentialPair&, bool useAlternateUrl);
  void setTestBiometricsDismissModal(const CredentialPair&);
  void setTestBiometricConfirmModalShownWithQuillonAnnouncement(const CredentialPair&);
  void setSwipersTest(SwipersTest, bool useAlternateUrl);
  void setIsBiometrics(bool isEnrolled, bool shouldPass, bool rejectFaceId);
  void testBiometricsFullFlow(const std::string& email, const std::string& password);

  // The address is optional, so an implementation has to cope with a page that has none.
  void webViewCheckTest(const std::optional<platform::URL>&, bool wasLoaded);
  void doUITest();

  void acceptEula();
  void injectTestLogin(const std::string& email, const std::string& password);
  void injectDismissBiometryButtonClick();
  void injectPlatformNavClickAndDashboardReturnAction();
  void injectCheckBiometryModalVisibility();
  void injectTestEnableBiometry();
  void injectTestLogout();
  void injectTestBiometricsLogin();

 private:
  // Called after the dispatcher has dealt with the same event, as is
  // advanceFullFlowPastFirstLogin; keep that order when adding a step.
  void advanceFullFlowPastEula(bool appeared);
  void advanceFullFlowPastFirstLogin();
  // True means that the injection reported no error, not that the page has acted on the status.
  void judgeStatusAnswer(bool wasDelivered);
  void injectOrFailTest(const WKWebViewInjectionSimple&);
  InjectionCompletion failingTest();
  InjectionCompletion printingAndFailingTest();
};

}  // namespace zelto
