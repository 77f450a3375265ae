/*
 * Builds the screen and starts the first load. The order in viewDidLoad carries dependencies: the
 * outlets must exist before anything is added to them, and the test scenario must be read before
 * the web view is set up and loaded. From then on webViewWrapper decides, at each call, whether
 * the real web view or the mock is meant.
 */
#include "app/view_controller.h"

#include "analytics/idfa_collection.h"
#include "bridge/main_router.h"
#include "harness/mock_web_view.h"
#include "harness/scenarios/biometrics_test_interactor.h"
#include "harness/test_arguments.h"
#include "harness/test_view.h"
#include "platform/nib.h"
#include "platform/notification_center.h"
#include "settings/settings.h"

namespace zelto {

using platform::whileAlive;

void ViewController::viewDidLoad() {
  platform::WKWebViewConfiguration configuration{
      .preferences = {.javaScriptCanOpenWindowsAutomatically = true, .standalone = true},
      .limitsNavigationsToAppBoundDomains = true,
      .appBoundDomains = Settings::appBoundDomains(),
      .allowsInlineMediaPlayback = true,
  };
  // A portal may post to these without looking first. Their messages are accepted and dropped.
  for (const char* name :
       {"print", "push-subscribe", "push-permission-request", "push-permission-state", "push-token"}) {
    // The handler is held weakly because this controller owns the web view that takes the
    // configuration, and a strong reference could keep both alive.
    configuration.userContentController.scriptMessageHandlers[name] = weak(this);
  }
  webView = std::make_shared<ZeltoWebView>(std::move(configuration));
  // This fills webviewView and uiTestView, which are null or expired until then, so it must come
  // before the lines that use them.
  connectOutlets();
  webviewView->addSubview(webView);

  interactor->setDelegates(weak(this), uiTestView);
  MainRouter::initMainInteractor(interactor);
  platform::NotificationCenter::standard().addObserver(
      IDFAQueryComplete, whileAlive(weak(this), [](ViewController& self, const auto&) { self.idfaQueryComplete(); }));

  // The scenario decides which web view is set up, and for which address.
  TestArguments::checkArguments(*this, *uiTestView.lock());
  initWebView();
  initToolbarView();
  loadRootUrl();
}

void ViewController::connectOutlets() {
  const platform::Nib nib("app/main_view.ui");
  view().addSubview(nib.outlet("content"));
  webviewView = nib.outlet("webviewView");
  loadingView = nib.outlet("loadingView");
  progressView = nib.outlet<platform::UIProgressView>("progressView");
  connectionProblemView = nib.outlet<platform::UIImageView>("connectionProblemView");

  // The local pointer owns the view until addSubview has taken it. The field is weak, so a view
  // created straight into it would be gone at once.
  const auto testView = std::make_shared<TestView>();
  view().addSubview(testView);
  uiTestView = testView;
}

void ViewController::initWebView() {
  ZeltoWebViewDelegate& page = webViewWrapper();
  ZeltoWebViewDelegate::initWebView(page, weak(this), interactor, weak(this), startUrl());
  const auto configuration = page.zeltoConfiguration();
  if (auto* content = configuration->zeltoUserContentController()) {
    content->add(weak(this), WKWebViewPostedMessageNameZelto);
  }
  page.setZeltoUiDelegate(weak(this));

  // The callbacks from here on are attached to the real web view, even where `page` is the mock.
  webView->onEstimatedProgressChange = whileAlive(weak(this), &ViewController::estimatedProgressDidChange);
  if (Settings::pullToRefresh) {
    webView->setRefreshControl(
        std::make_shared<platform::UIRefreshControl>(whileAlive(weak(this), &ViewController::refreshWebView)));
    webView->setBounces(true);
  }
  webView->onUnderPageBackgroundColorChange = whileAlive(weak(this), &ViewController::pageColorDidChange);
}

// The first call during a full flow also creates the mock, so this is more than a lookup.
ZeltoWebViewDelegate& ViewController::webViewWrapper() {
  const auto& biometricsTest = interactor->biometricsTestInteractor;
  if (!biometricsTest || !biometricsTest->fullFlow()) return *webView;
  if (!mockWebView_) {
    // The field is filled before initWebView is called, because initWebView calls this method
    // again. Were the field still empty then, the two would call each other without end.
    mockWebView_ = std::make_shared<MockWebView>();
    webviewView->addSubview(mockWebView_);
    initWebView();
    mockWebView_->scheduleEulaAppearing();
  }
  return *mockWebView_;
}

const std::optional<platform::URL>& ViewController::startUrl() const {
  // The flag is read at each call, so a scenario has to set it before the address is asked for.
  return interactor->useAlternateTestUrl ? Settings::rootUrlTest() : Settings::rootUrl();
}

}  // namespace zelto
