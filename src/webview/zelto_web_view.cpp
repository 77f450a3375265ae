/*
 * Fits the platform's web view to the protocol that the set-up and the portal's replies use. Each
 * reply builds an injection from its arguments and sends it through the view's own injection
 * method, which leaves the evaluation and the completion to the script runner.
 */
#include "webview/zelto_web_view.h"

#include "device/biometrics.h"
#include "page/reply_injections.h"
#include "settings/settings.h"
#include "webview/script_runner.h"

namespace zelto {

std::shared_ptr<ZeltoWebViewConfigurationDelegate> ZeltoWebView::zeltoConfiguration() {
  // Made at the first request and then kept, so that pointers to its inner wrappers stay valid
  // while the view lives. It refers to this view's own configuration and must not be used after
  // the view is gone.
  if (!configurationWrapper_) configurationWrapper_ = std::make_shared<ZeltoWebViewConfiguration>(configuration());
  return configurationWrapper_;
}

void ZeltoWebView::setZeltoNavigationDelegate(std::weak_ptr<ZeltoWebNavigationDelegate> delegate) {
  // Unlike the setter below, this one takes an expired pointer too, which leaves the view without
  // a navigation delegate.
  navigationDelegate = std::move(delegate);
}

void ZeltoWebView::setZeltoUiDelegate(std::weak_ptr<ZeltoWebUIDelegate> delegate) {
  if (!delegate.expired()) UIDelegate = std::move(delegate);
}

void ZeltoWebView::evaluateJavaScript(const std::string& script, platform::EvaluationCompletion completion) {
  // The qualified name reaches the platform's method. Without it the function would call itself
  // without end.
  WKWebView::evaluateJavaScript(script, std::move(completion));
}

void ZeltoWebView::injectCode(const WKWebViewInjectionSimple& code, InjectionCompletion completion) {
  ScriptRunner::injectCode(*this, code, std::move(completion));
}

void ZeltoWebView::injectRequest(std::shared_ptr<const WKWebViewInjectionRequest> request,
                                 RequestCompletion completion) {
  // Ownership is shared with the runner, because the request has to parse an answer that arrives
  // after this call has returned.
  ScriptRunner::injectRequest(*this, std::move(request), std::move(completion));
}

void ZeltoWebView::injectBiometricsStatus(const std::string& requestId, InjectionCompletion completion) {
  // The braces keep the four readings, and so their console lines, in this order.
  const WKWebViewInjectionAnswerBiometricsStatus status{requestId, Biometrics::biometryType(),
                                                        Biometrics::availabilityStatus(), Biometrics::biometricsUsing(),
                                                        ZeltoSettings::isBiometricsDismissed()};
  // The status is a local object. That is enough, since the runner reads its script during the
  // call and keeps only the completion.
  injectCode(status, std::move(completion));
}

void ZeltoWebView::injectCredential(const std::string& messageId, const CredentialPair& credential,
                                    InjectionCompletion completion) {
  // The message id goes into the injection along with the pair, so the answer carries the id of
  // the message it belongs to.
  injectCode(WKWebViewInjectionCredentials(messageId, credential.email, credential.password), std::move(completion));
}

void ZeltoWebView::injectCheckApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable,
                                                          InjectionCompletion completion) {
  // An unavailable Apple Pay is also reported here, with false as the value. The error variant
  // below carries a type and a message instead.
  injectCode(WKWebViewInjectionCheckApplePaySuccess(eventId, isAvailable), std::move(completion));
}

void ZeltoWebView::injectCheckApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                                        const std::string& message, InjectionCompletion completion) {
  injectCode(WKWebViewInjectionCheckApplePayError(eventId, type, message), std::move(completion));
}

}  // namespace zelto
