#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/view_controller.h"
#include "platform/web_view.h"

namespace platform {

class SFSafariViewController;

class SFSafariViewControllerDelegate {
 public:
  virtual ~SFSafariViewControllerDelegate() = default;

  virtual void safariViewControllerWillOpenInBrowser(SFSafariViewController&) = 0;
};

/// The in-app browser: a page with site data of its own, under a bar that names its host.
class SFSafariViewController final : public UIViewController, public WKNavigationDelegate, public WKUIDelegate {
 public:
  /// Null for anything but an http or https address.
  static std::shared_ptr<SFSafariViewController> make(const URL&);

  std::weak_ptr<SFSafariViewControllerDelegate> delegate;

 private:
  explicit SFSafariViewController(URL url) : url_(std::move(url)) {}

  void viewDidLoad() override;
  void openInBrowser();

  WKNavigationActionPolicy webViewDecidePolicy(WKWebView&, const WKNavigationAction&) override;
  void webViewDidCommit(WKWebView&) override;
  void webViewDidFailProvisionalNavigation(WKWebView&, const Error&) override;
  void webViewCreateWebView(WKWebView&, const WKNavigationAction&) override;

  URL url_;
  std::shared_ptr<UILabel> host_;
  std::shared_ptr<UIView> page_, failure_;
  std::shared_ptr<UIButton> done_, openInBrowser_;
};

}  // namespace platform
