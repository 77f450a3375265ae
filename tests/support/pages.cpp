/*
 * Serves pages from the private desktop's web and runs scripts in a web view. Script results
 * arrive by callback, so evaluate turns the main loop until one is there, and waitForPage repeats
 * evaluate until its condition holds.
 */
#include "support/pages.h"

#include <algorithm>

#include "support/desktop.h"

namespace test {

using nlohmann::json;

platform::URL url(std::string_view text) { return platform::URL::parse(text).value(); }

void serve(const std::string& address, const std::string& body, const json& headers) {
  desktop("web.serve", address, body, 200, headers);
}

void redirect(const std::string& from, const std::string& to, int status) {
  desktop("web.serve", from, "", status, json{{"Location", to}});
}

bool wasRequested(std::string_view partOfAddress) {
  const json requests = desktop("web.requests");
  return std::any_of(requests.begin(), requests.end(), [&](const json& request) {
    return request["url"].get<std::string>().find(partOfAddress) != std::string::npos;
  });
}

json evaluate(platform::WKWebView& webView, const std::string& script) {
  std::optional<json> outcome;
  webView.evaluateJavaScript(script, [&](const json* result, const std::optional<platform::Error>& error) {
    // An error wins over a result, and with neither the outcome is a JSON null, which still counts
    // as having arrived.
    outcome = error ? json{{"error", error->description}} : result ? *result : json();
  });
  waitUntil(script, [&] { return outcome.has_value(); });
  return *outcome;
}

void waitForPage(platform::WKWebView& webView, const std::string& condition) {
  // Boolean() turns any truthy value into true. A script error gives an object, which is not true,
  // so the condition is simply tried again.
  waitUntil(condition, [&] { return evaluate(webView, "Boolean(" + condition + ")") == true; });
}

}  // namespace test
