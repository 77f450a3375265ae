/*
 * Defines what the application needs from the view that shows the portal, so that the real view
 * and a mock are interchangeable. The static set-up stores the two receivers and configures the
 * view through the virtual methods. From then on the view acts as the platform's message handler
 * and forwards what it receives to those receivers. They are held weakly, so their owners have to
 * keep them alive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/credentials_store.h"
#include "page/injection.h"
#include "platform/web_view.h"
#include "webview/script_message_delegate.h"
#include "webview/wrappers.h"

namespace zelto {

using ZeltoWebNavigationDelegate = platform::WKNavigationDelegate;
using ZeltoWebUIDelegate = platform::WKUIDelegate;

/// The view that shows the portal: the real `ZeltoWebView`, or the harness's mock in its place.
class ZeltoWebViewDelegate : public platform::WKScriptMessageHandler {
 public:
  /// Gives a web view the identity by which the portal knows the application, and leaves it hidden. The platform
  /// cookie is written for the host of `url`.
  static void initWebView(ZeltoWebViewDelegate&, std::weak_ptr<platform::WKScriptMessageHandler>,
                          std::weak_ptr<ZeltoScriptMessageDelegate>, std::weak_ptr<ZeltoWebNavigationDelegate>,
                          const std::optional<platform::URL>& url);

  // The general receiver, which gets each message. This view is a message handler too, so pointing
  // it at the view itself would make the forwarding endless.
  std::weak_ptr<platform::WKScriptMessageHandler> scriptMessageHandler;
  // Told only about the messages that the routing recognises, at present the EULA transition.
  std::weak_ptr<ZeltoScriptMessageDelegate> scriptMessageDelegate;
  // The set-up leaves this at false, so the code that creates an overlay has to set it.
  bool isOverlay = false;

  virtual platform::UIView& view() = 0;
  // Returned as a shared pointer: the set-up holds it throughout, because the inner parts it asks
  // for are plain pointers.
  virtual std::shared_ptr<ZeltoWebViewConfigurationDelegate> zeltoConfiguration() = 0;
  virtual void setZeltoNavigationDelegate(std::weak_ptr<ZeltoWebNavigationDelegate>) = 0;
  virtual void setZeltoUiDelegate(std::weak_ptr<ZeltoWebUIDelegate>) = 0;
  virtual void setCustomUserAgent(const std::optional<std::string>&) = 0;
  virtual void setInspectable(bool) = 0;

  virtual bool isLoading() const = 0;
  virtual double estimatedProgress() const = 0;
  virtual void load(const platform::URL&) = 0;
  virtual void loadHTMLString(std::string html) = 0;
  virtual void reload() = 0;

  virtual void evaluateJavaScript(const std::string& script, platform::EvaluationCompletion) = 0;
  virtual void injectCode(const WKWebViewInjectionSimple&, InjectionCompletion) = 0;
  // Shared, unlike the plain reference of the simple injection, since the request is needed again
  // when the page's answer is parsed.
  virtual void injectRequest(std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion) = 0;

  // Takes only the id of the page's request. The readings themselves are gathered by the
  // implementation at the time of the call.
  virtual void injectBiometricsStatus(const std::string& requestId, InjectionCompletion) = 0;
  virtual void injectCredential(const std::string& messageId, const CredentialPair&, InjectionCompletion) = 0;
  // Success means that the check was carried out, so it may also report that Apple Pay is not
  // available.
  virtual void injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable,
                                                      InjectionCompletion) = 0;
  virtual void injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                                    const std::string& message, InjectionCompletion) = 0;

  // Not virtual, so the real view and a mock route messages in the same way. It does not change
  // the view and can be called directly with a message.
  void processScriptMessage(const platform::WKScriptMessage&) const;
  // Final, so that a derived view cannot put itself between the platform and the routing above.
  void userContentControllerDidReceive(const platform::WKScriptMessage& message) final {
    processScriptMessage(message);
  }
};

}  // namespace zelto
