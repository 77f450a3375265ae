#pragma once

#include <nlohmann/json.hpp>

namespace test {

/// Writes the information dictionary: the sample's, with `changes` merged in (null removes a key). It is read once, so
/// a test that wants other values calls this first.
void configure(const nlohmann::json& changes = nlohmann::json::object());

}  // namespace test
