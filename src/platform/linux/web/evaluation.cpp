/*
 * Runs a script asynchronously and hands its result to the completion as JSON, or as an error with
 * fixed wording. An undefined result is neither: the completion then gets a null pointer and no
 * error.
 */
#include "platform/linux/web/evaluation.h"

#include <nlohmann/json.hpp>

#include "platform/linux/glib_support.h"

namespace platform {
namespace {

Error describe(const GError& cause) {
  // The engine's text for an exception quotes the script, and a script can hold a password.
  if (g_error_matches(&cause, WEBKIT_JAVASCRIPT_ERROR, WEBKIT_JAVASCRIPT_ERROR_SCRIPT_FAILED)) {
    return {WKErrorDomain, 4, "A JavaScript exception occurred"};
  }
  return {WKErrorDomain, 5, "JavaScript execution gave no result that could be returned"};
}

Json convert(JSCValue* value) {
  if (jsc_value_is_boolean(value)) return jsc_value_to_boolean(value) != 0;
  const OwnedText text(jsc_value_to_json(value, 0));
  // Exceptions are off, so text that does not parse gives a discarded value instead of a throw
  // inside the engine's callback.
  return Json::parse(text ? text.get() : "", nullptr, false);
}

}  // namespace

void evaluate(WebKitWebView* view, const std::string& script, EvaluationCompletion completion) {
  const auto finish = [completion = std::move(completion)](GObject* source, GAsyncResult* reply) {
    OwnedError error;
    const Owned<JSCValue> value(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), reply, out(error)));
    // Checked only after the finish call, which has to take the result over even if nobody wants
    // it.
    if (!completion) return;
    if (error) return completion(nullptr, describe(*error));
    if (jsc_value_is_undefined(value.get())) return completion(nullptr, std::nullopt);
    const Json result = convert(value.get());
    // The result lives on this stack frame, so the pointer is good only during the call.
    completion(&result, std::nullopt);
  };
  webkit_web_view_evaluate_javascript(view, script.data(), std::ssize(script), nullptr, nullptr, nullptr,
                                      Reply::callback, Reply::to(finish));
}

}  // namespace platform
