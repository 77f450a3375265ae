#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/web_view.h"

/// Working with pages in the real engine.
namespace test {

inline const std::string portal = "https://app.portal.example";

platform::URL url(std::string_view text);

/// Has the private desktop's web answer an address.
void serve(const std::string& address, const std::string& body,
           const nlohmann::json& headers = nlohmann::json::object());
void redirect(const std::string& from, const std::string& to, int status = 302);
bool wasRequested(std::string_view partOfAddress);

/// The script's value, null without one, or `{"error": description}`.
nlohmann::json evaluate(platform::WKWebView&, const std::string& script);
void waitForPage(platform::WKWebView&, const std::string& condition);

}  // namespace test
