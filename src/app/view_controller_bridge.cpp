/*
 * Links the interactor with the page. Posted messages go from the page to the interactor's
 * handler, while scripts, loads and injected results go the other way, to whichever web view
 * webViewWrapper picks at the time of the call. Completions are moved along and left to that web
 * view.
 */
#include "app/view_controller.h"

namespace zelto {

void ViewController::userContentControllerDidReceive(const platform::WKScriptMessage& message) {
  // Messages are not told apart by name here. While no handler is set, they are dropped.
  if (interactor->postMessagesHandler) interactor->postMessagesHandler->handlePostedMessage(message);
}

void ViewController::injectCode(const WKWebViewInjectionSimple& code, InjectionCompletion completion) {
  webViewWrapper().injectCode(code, std::move(completion));
}

void ViewController::injectRequest(std::shared_ptr<const WKWebViewInjectionRequest> request,
                                   RequestCompletion completion) {
  webViewWrapper().injectRequest(std::move(request), std::move(completion));
}

void ViewController::evaluate(const std::string& javascript, platform::EvaluationCompletion completion) {
  webViewWrapper().evaluateJavaScript(javascript, std::move(completion));
}

bool ViewController::webViewIsAvailable() {
  // A page that loads after a connection problem stays hidden until webViewDidFinish reveals it
  // 800 ms later, so it counts as unavailable for that time even though loading has ended.
  return !webViewWrapper().view().isHidden() && !webViewWrapper().isLoading();
}

void ViewController::webViewLoadRequest(const URL& url) {
  // The link is forgotten before the new load starts. Otherwise, a cancellation of the load being
  // replaced would look like a link given up, and webViewDidFailProvisionalNavigation would
  // schedule its check for that.
  linkInLoad_.reset();
  webViewWrapper().load(url);
}

void ViewController::webViewLoadHtmlString(std::string html) {
  linkInLoad_.reset();
  webViewWrapper().loadHTMLString(std::move(html));
}

void ViewController::injectBiometricsStatus(const std::string& requestId, InjectionCompletion completion) {
  webViewWrapper().injectBiometricsStatus(requestId, std::move(completion));
}

void ViewController::injectCredential(const std::string& messageId, const CredentialPair& credential,
                                      InjectionCompletion completion) {
  webViewWrapper().injectCredential(messageId, credential, std::move(completion));
}

void ViewController::injectApplePayAvailabilitySuccess(const std::string& eventId, bool isAvailable,
                                                       InjectionCompletion completion) {
  webViewWrapper().injectCheckApplePayAvailabilitySuccess(eventId, isAvailable, std::move(completion));
}

void ViewController::injectApplePayAvailabilityError(const std::string& eventId, const std::string& type,
                                                     const std::string& message, InjectionCompletion completion) {
  webViewWrapper().injectCheckApplePayAvailabilityError(eventId, type, message, std::move(completion));
}

}  // namespace zelto
