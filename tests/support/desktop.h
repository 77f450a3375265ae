#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace test {

/// Starts the toolkit on the private desktop's display. From then on a toolkit warning ends the test.
void startToolkit();

/// Runs the main loop until `condition` holds, and throws when it does not come to that.
void waitUntil(std::string_view what, const std::function<bool()>& condition);

/// Calls a member of the private desktop, such as `reader.touch`. The main loop runs while the answer is awaited.
nlohmann::json callDesktop(std::string_view member, const nlohmann::json& arguments);

nlohmann::json desktop(std::string_view member, const auto&... arguments) {
  return callDesktop(member, nlohmann::json::array({nlohmann::json(arguments)...}));
}

}  // namespace test
