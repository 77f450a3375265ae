/*
 * Shows a web address in an ephemeral web view under a label with the site's host. make admits
 * only web addresses with a host, and viewDidLoad depends on that when it dereferences the host.
 * From then on the web view calls back: the policy filters navigations, a commit moves url_ and
 * the label to the page shown, and a failure can uncover the failure view. openInBrowser hands
 * over url_ as it then stands.
 */
#include "platform/safari_view_controller.h"

#include "platform/nib.h"
#include "platform/system_opener.h"

namespace platform {

std::shared_ptr<SFSafariViewController> SFSafariViewController::make(const URL& url) {
  // `https:path` parses as a web address without a host, so both tests are needed.
  if (!url.isWebAddress() || !url.host()) return nullptr;
  return std::shared_ptr<SFSafariViewController>(new SFSafariViewController(url));
}

void SFSafariViewController::viewDidLoad() {
  const Nib nib("platform/linux/browser.ui");
  view().addSubview(nib.outlet("browser"));
  host_ = nib.outlet<UILabel>("host");
  host_->setText(std::string(*url_.host()));
  failure_ = nib.outlet("failure");
  done_ = nib.outlet<UIButton>("done");
  done_->addAction([this] { dismiss(true); });
  openInBrowser_ = nib.outlet<UIButton>("openInBrowser");
  openInBrowser_->addAction([this] { openInBrowser(); });

  const auto webView =
      std::make_shared<WKWebView>(WKWebViewConfiguration{WKWebViewConfiguration::DataStore::ephemeral});
  webView->navigationDelegate = weak(this);
  webView->UIDelegate = weak(this);
  webView->setAllowsBackForwardNavigationGestures(true);
  page_ = nib.outlet("page");
  page_->addSubview(webView);
  webView->load(url_);
}

void SFSafariViewController::openInBrowser() {
  if (const auto listener = delegate.lock()) listener->safariViewControllerWillOpenInBrowser(*this);
  systemOpener().open(url_, {});
}

WKNavigationActionPolicy SFSafariViewController::webViewDecidePolicy(WKWebView&, const WKNavigationAction& action) {
  if (!action.url) return WKNavigationActionPolicy::cancel;
  // Pages build frames of their own from the last three.
  const auto scheme = action.url->scheme();
  const bool isShown = action.url->isWebAddress() || scheme == "about" || scheme == "blob" || scheme == "data";
  return isShown ? WKNavigationActionPolicy::allow : WKNavigationActionPolicy::cancel;
}

void SFSafariViewController::webViewDidCommit(WKWebView& webView) {
  const auto& shown = webView.url();
  const bool isSite = shown && shown->isWebAddress() && shown->host();
  // On a page without a host, such as about:blank, url_ keeps the last site, so openInBrowser
  // still has a web address.
  if (isSite) url_ = *shown;
  // A page that leaves its site must not go on under that site's name.
  host_->setText(isSite ? std::optional<std::string>(url_.host()) : std::nullopt);
  failure_->setHidden(true);
}

void SFSafariViewController::webViewDidFailProvisionalNavigation(WKWebView& webView, const Error& error) {
  // A network error leaves a page that was already shown in place, and a cancelled load does not
  // count as a failure.
  const bool showsNothing = !webView.url() || error.domain == WKErrorDomain;
  if (showsNothing && error.code != NSURLErrorCancelled) failure_->setHidden(false);
}

void SFSafariViewController::webViewCreateWebView(WKWebView& webView, const WKNavigationAction& action) {
  if (action.url && action.url->isWebAddress()) webView.load(*action.url);
}

}  // namespace platform
