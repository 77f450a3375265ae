#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/web_navigation.h"

namespace zelto {

using platform::WKNavigationAction;
using platform::WKNavigationActionPolicy;
using platform::WKWebView;

/// No value leaves the navigation to the next handler.
using Decision = std::optional<WKNavigationActionPolicy>;

/// The scheme of the page's requests to the application.
inline constexpr std::string_view webViewDecisionHandlerZeltoScheme = "zelto";

/// One rule of the navigation policy. A handler is made for one navigation, and keeps nothing.
class WebViewDecisionHandlerDelegate {
 public:
  virtual ~WebViewDecisionHandlerDelegate() = default;

  virtual Decision decidePolicy(WKWebView&, const WKNavigationAction&) = 0;
  /// Whether a UI test is to count this handler's decisions as loads that did not happen.
  virtual bool shouldCancel() const { return false; }
};

/// A handler with a side effect, which it asks of a delegate. Without the delegate its decision stands all the same.
template <class Delegate>
class DelegatingDecisionHandler : public WebViewDecisionHandlerDelegate {
 public:
  explicit DelegatingDecisionHandler(std::weak_ptr<Delegate> delegate) : delegate_(std::move(delegate)) {}

 protected:
  std::weak_ptr<Delegate> delegate_;
};

/// The cases of the navigation-policy test.
enum class DecisionHandlers {
  about,
  otpAuth,
  otpAuthHttp,
  mfaRedirect,
  closeExtraInstances,
  overlay,
  authOrigins,
  allowedOrigins,
  inSafariInternal,
  inSafariExternal,
  customScheme,
  walletScheme,
};

constexpr auto rawValues(DecisionHandlers) {
  return std::to_array<std::string_view>({"about", "otpauth", "otpAuthHttp", "mfaRedirect", "closeExtraInstances",
                                          "overlay", "authOrigins", "allowedOrigins", "inSafariInternal",
                                          "inSafariExternal", "customScheme", "walletScheme"});
}

constexpr std::string_view rawValue(DecisionHandlers handler) {
  return rawValues(handler)[static_cast<std::size_t>(handler)];
}

}  // namespace zelto
