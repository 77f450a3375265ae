#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/web_configuration.h"
#include "platform/web_navigation.h"

namespace platform {

struct HTTPCookie {
  std::string domain, path, name, value;
  bool isSecure = false;
  std::chrono::system_clock::time_point expires;
};

/// The script's value, which is null when it has none or failed, and the failure.
using EvaluationCompletion = std::function<void(const Json* result, const std::optional<Error>&)>;

/// A page in the real engine. It shows no `file:` address and runs no `javascript:` one, and it reloads by itself when
/// its web process dies. Make it with `std::make_shared`.
class WKWebView : public UIView {
 public:
  explicit WKWebView(WKWebViewConfiguration = {});
  ~WKWebView() override;

  WKWebViewConfiguration& configuration() { return configuration_; }

  std::weak_ptr<WKNavigationDelegate> navigationDelegate;
  std::weak_ptr<WKUIDelegate> UIDelegate;
  std::function<void()> onEstimatedProgressChange;
  /// Must be set before the first load.
  std::function<void(UIColor)> onUnderPageBackgroundColorChange;

  void load(const URL&);
  void loadHTMLString(std::string html);
  void reload();
  /// The completion, if there is one, runs exactly once and never before this returns.
  void evaluateJavaScript(const std::string& script, EvaluationCompletion = {});

  /// The address of the document that is shown; none until a load has been committed.
  const std::optional<URL>& url() const;
  bool isLoading() const;
  double estimatedProgress() const;

  /// Stores a cookie in the view's site data, without waiting.
  void setCookie(const HTTPCookie&);
  void setCustomUserAgent(const std::optional<std::string>&);
  /// Lets a remote inspector attach, where the user has started the engine's inspector server.
  void setInspectable(bool);
  void setAllowsBackForwardNavigationGestures(bool);
  /// Only a page that bounces can be pulled to its refresh control.
  void setBounces(bool);
  void setRefreshControl(std::shared_ptr<UIRefreshControl>);

  /// A hidden page keeps its size and goes on running.
  bool isHidden() const override;
  void setHidden(bool) override;

 private:
  class Engine;

  WKWebViewConfiguration configuration_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform
