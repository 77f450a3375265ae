/*
 * Evaluates an injection's script in a web view and hands the outcome to the caller's completion.
 * A simple injection reports only the error, while a request also parses the result that the page
 * returned.
 */
#include "webview/script_runner.h"

namespace zelto::ScriptRunner {

using platform::Error;
using platform::Json;

void injectCode(platform::WKWebView& webView, const WKWebViewInjectionSimple& code, InjectionCompletion completion) {
  webView.evaluateJavaScript(
      code.injectedJavaScriptCode(),
      [completion = std::move(completion)](const Json*, const std::optional<Error>& error) { completion(error); });
}

void injectRequest(platform::WKWebView& webView, std::shared_ptr<const WKWebViewInjectionRequest> request,
                   RequestCompletion completion) {
  // The text is taken before the pointer is moved into the callback. Within one call the arguments
  // may be evaluated in either order, so the pointer could already be empty.
  const std::string script = request->injectedJavaScriptCode();
  webView.evaluateJavaScript(script, [request = std::move(request), completion = std::move(completion)](
                                         const Json* result, const std::optional<Error>& error) {
    // Without a result there is nothing to parse, so the evaluation's own error is passed on with
    // an empty response.
    if (!result) return completion({}, error);
    std::optional<Error> parsingError;
    // The request parses its own answer, which is why the callback shares ownership of it until
    // the evaluation ends.
    const std::any response = request->tryParse(*result, parsingError);
    completion(response, parsingError);
  });
}

}  // namespace zelto::ScriptRunner
