#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Only declared here; a file that looks into a value includes <nlohmann/json.hpp>.
using Json = nlohmann::json;

}  // namespace platform
