#pragma once

#include <string>

namespace zelto::analytics {

/// The present moment as the wire has it: `2027-01-15T08:00:00.000Z`.
std::string timestamp();

}  // namespace zelto::analytics
