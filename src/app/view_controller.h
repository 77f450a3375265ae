#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "bridge/view_interactor.h"
#include "navigation/app_scheme_handlers.h"
#include "navigation/browser_handler.h"
#include "navigation/origin_handlers.h"
#include "navigation/overlay_handler.h"
#include "platform/document_interaction.h"
#include "platform/safari_view_controller.h"
#include "platform/window.h"
#include "webview/zelto_web_view.h"

namespace zelto {

class MockWebView;
class TestView;

/// The application's one screen. Each of its roles has a file, `view_controller_<role>.cpp`.
class ViewController final : public platform::UIViewController,
                             public platform::WKNavigationDelegate,
                             public platform::WKUIDelegate,
                             public platform::WKScriptMessageHandler,
                             public platform::WKDownloadDelegate,
                             public platform::SFSafariViewControllerDelegate,
                             public platform::UIDocumentInteractionControllerDelegate,
                             public ViewInteractorDelegate,
                             public WebViewCloseExtraInstancesDecisionHandlerDelegate,
                             public WebViewOpenExternalLinkDecisionHandlerDelegate,
                             public WebViewOpenExternalLinkInSafariDecisionHandlerDelegate,
                             public WebViewOpenInSafariDecisionHandlerDelegate,
                             public WebViewOverlayDecisionHandlerDelegate,
                             public WebViewAuthOriginsDecisionHandlerDelegate,
                             public WebViewAllowedOriginsDecisionHandlerDelegate {
 public:
  // The views, present once the root view has loaded.
  std::shared_ptr<ZeltoWebView> webView;
  std::shared_ptr<platform::UIView> webviewView;
  std::shared_ptr<platform::UIView> loadingView;
  std::shared_ptr<platform::UIProgressView> progressView;
  std::shared_ptr<platform::UIImageView> connectionProblemView;
  std::shared_ptr<platform::UIToolbar> toolbarView;
  // These two live as long as they are on the screen.
  std::weak_ptr<ZeltoWebView> overlayWebView;
  std::weak_ptr<TestView> uiTestView;

  const std::shared_ptr<ViewInteractor> interactor = std::make_shared<ViewInteractor>();

 private:
  using URL = platform::URL;

  void viewDidLoad() override;
  void connectOutlets();
  void initWebView();
  /// The web view in use: the real one, or the mock while the biometrics full flow runs.
  ZeltoWebViewDelegate& webViewWrapper();
  const std::optional<URL>& startUrl() const;

  // loading: the consent gate and the start address
  void loadRootUrl();
  void loadWebView();
  void loadWasGivenUp(WKWebView&);
  void idfaQueryComplete();

  // feedback: progress, the reveal, the connection problem and the retry
  void webViewDidCommit(WKWebView&) override;
  void webViewDidFinish(WKWebView&) override;
  void webViewDidFailProvisionalNavigation(WKWebView&, const platform::Error&) override;
  void webViewDidFail(WKWebView&, const platform::Error&) override;
  void showConnectionProblemAndRetry(WKWebView&);
  void estimatedProgressDidChange();
  void setProgress(float, bool animated);
  void animateConnectionProblem(bool show);

  // chrome: the toolbar, pull-to-refresh and the theme
  std::shared_ptr<platform::UIToolbar> createToolbarView();
  void initToolbarView();
  void refreshWebView(platform::UIRefreshControl&);
  void pageColorDidChange(platform::UIColor);
  void overrideUIStyle(bool toDefault);

  // decision: where each navigation goes
  WKNavigationActionPolicy webViewDecidePolicy(WKWebView&, const WKNavigationAction&) override;
  WKNavigationActionPolicy decidePolicy(WKWebView&, const WKNavigationAction&);
  Decision checkPrimaryHandlersForDecidePolicy(WKWebView&, const WKNavigationAction&);
  WKNavigationActionPolicy checkSecondaryHandlersForDecidePolicyWithHost(WKWebView&, const URL&,
                                                                         const WKNavigationAction&);

  // navigation: what the decision handlers ask for
  void execute(const std::string& script) override;
  void handleExternalLinkInOverlay(const URL&) override;
  void handleAuthOrigin(WKWebView&) override;
  void handleAllowedOrigins(WKWebView&) override;
  void handleSafariUrl(const URL&) override;
  void handleOverlayUrl(const URL&) override;
  void handleExternalLink(const URL&) override;
  void safariViewControllerWillOpenInBrowser(platform::SFSafariViewController&) override;
  void webViewCreateWebView(WKWebView&, const WKNavigationAction&) override;
  void presentBrowser(const URL&, std::weak_ptr<SFSafariViewControllerDelegate> = {});
  bool isEmptyOverlay(const WKWebView&) const;
  void removeOverlay();

  // downloads
  void webViewDidBecomeDownload(WKWebView&, platform::WKDownload&) override;
  std::filesystem::path downloadDecideDestination(const platform::WKDownload&) override;
  void downloadDidFinish(const platform::WKDownload&) override;
  void openFile(const std::filesystem::path&);
  UIViewController& documentInteractionControllerViewControllerForPreview() override { return *this; }

  // bridge: the way to the page and back
  void userContentControllerDidReceive(const platform::WKScriptMessage&) override;
  void injectCode(const WKWebViewInjectionSimple&, InjectionCompletion) override;
  void injectRequest(std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion) override;
  void evaluate(const std::string& javascript, platform::EvaluationCompletion) override;
  bool webViewIsAvailable() override;
  void webViewLoadRequest(const URL&) override;
  void webViewLoadHtmlString(std::string html) override;
  void injectBiometricsStatus(const std::string& requestId, InjectionCompletion) override;
  void injectCredential(const std::string& messageId, const CredentialPair&, InjectionCompletion) override;
  void injectApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable, InjectionCompletion) override;
  void injectApplePayAvailabilityError(const std::string& eventId, const std::string& type, const std::string& message,
                                       InjectionCompletion) override;

  // harness: what the UI tests need of the screen
  void hideTestViews() override;
  std::optional<TestViewsError> showTestViews() override;
  void launchTestHtml(LoadHtmlTest) override;
  void launchTestBiometrics(bool isEnrolled, bool shouldPass, bool rejectFaceId) override;
  void launchTestBiometricsFullFlow(const std::string& email, const std::string& password) override;
  void launchTestBiometricsDismissModalFlow(const CredentialPair&) override;
  void launchTestBiometricConfirmModalShownWithQuillonAnnouncementFlow(const CredentialPair&) override;
  void launchTestWebviewDecisionHandler(DecisionHandlers) override;
  void launchTestEula(EulaTest, bool useAlternateUrl) override;
  void launchTestBackground(const CredentialPair&, bool useAlternateUrl) override;
  void launchSwipersTest(SwipersTest, bool useAlternateUrl) override;
  void injectTestWaiters() override;
  double deviceScreenHeight() override;
  void injectTestEulaAccepting() override;
  void injectTestLogin(const std::string& email, const std::string& password) override;
  void injectBiometricsSuggestion() override;
  void injectTestLogout(InjectionCompletion) override;
  void injectTestEnableBiometry(InjectionCompletion) override;
  void injectTestBiometricsLogin(InjectionCompletion) override;
  void webViewCheckTest(bool wasLoaded);
  void checkTestDecisionHandler(WKNavigationActionPolicy);

  /// Whether a page has finished loading since a load last failed to start.
  bool htmlIsLoaded_ = false;
  /// The link that took the place of the start address in its last load, until that load shows a page or fails. Any
  /// other load of the main web view takes its place too.
  std::optional<URL> linkInLoad_;
  platform::UIUserInterfaceStyle currentWebViewTheme_ = platform::UIUserInterfaceStyle::unspecified;
  std::shared_ptr<MockWebView> mockWebView_;
  std::optional<platform::UIDocumentInteractionController> documentController_;
};

}  // namespace zelto
