#include "navigation/bank_sheet.h"

#include <algorithm>

#include "navigation/addresses.h"
#include "page/injection.h"
#include "page/javascript.h"
#include "settings/settings.h"

namespace zelto {
namespace {

using platform::URL;

bool isReturnToPortal(const URL& url) {
  const std::string_view host = url.host().value_or("");
  return url.scheme() == "https" && host.starts_with("app") && platform::isWithinDomain(host, Settings::portalDomain());
}

std::optional<std::string> paymentInitiationIdOf(const URL& url) {
  const auto items = platform::queryItems(url.query().value_or(""));
  const auto item = std::ranges::find(items, "paymentInitiationId", &platform::URLQueryItem::name);
  return item == items.end() ? std::nullopt : item->value;
}

}  // namespace

Decision WebViewEwalletDecisionHandler::decidePolicy(WKWebView&, const WKNavigationAction& action) {
  const auto host = hostOf(action);
  if (!host || !isWithinAnyDomain(*host, Settings::bankDomains())) return std::nullopt;
  if (const auto presenter = presentingViewController_.lock()) {
    presenter->present(std::make_shared<AdditionalWebViewController>(*action.url, mainWebView_));
  }
  return WKNavigationActionPolicy::cancel;
}

void AdditionalWebViewController::viewDidLoad() {
  setupWebView();
  loadURL();
}

void AdditionalWebViewController::setupWebView() {
  webView_ = std::make_shared<WKWebView>();
  webView_->navigationDelegate = weak(this);
  view().addSubview(webView_);
}

void AdditionalWebViewController::loadURL() { webView_->load(url_); }

WKNavigationActionPolicy AdditionalWebViewController::webViewDecidePolicy(WKWebView&,
                                                                          const WKNavigationAction& action) {
  if (action.url && isReturnToPortal(*action.url)) handleZeltoAppURL(*action.url);
  return WKNavigationActionPolicy::allow;
}

void AdditionalWebViewController::handleZeltoAppURL(const URL& url) {
  if (const auto portal = mainWebView_.lock()) {
    portal->evaluateJavaScript(makeJavaScriptToInject(timestamped(url), paymentInitiationIdOf(url)),
                               printingOutcome("Success.", "Error: "));
  }
  dismiss(true);
}

std::string AdditionalWebViewController::makeJavaScriptToInject(const URL& externalURL,
                                                                const std::optional<std::string>& paymentInitiationId) {
  std::string event = updateSubsystemURLEvent(externalURL) + ';';
  if (!paymentInitiationId) return event;
  // Portals read the key in this spelling.
  return "sessionStorage.setItem('paymentResponsData', JSON.stringify(" +
         objectLiteral({{"paymentInitiationId", *paymentInitiationId}}) + "));\n" + event;
}

void AdditionalWebViewController::presentationControllerDidDismiss() {
  const auto portal = mainWebView_.lock();
  if (!portal) return;
  portal->evaluateJavaScript("document.getElementById('wallet')?.contentWindow?.location?.reload();",
                             printingOutcome("JavaScript success executed.", "Error while JavaScript evaluating: "));
}

}  // namespace zelto
