#pragma once

#include <functional>
#include <string>

namespace platform {

/// Asks PAM whether this is the user's password. PAM takes seconds to say no, so it runs on another thread, for which
/// quitting does not wait. The completion runs on the main thread.
void checkPassword(std::string password, std::function<void(bool isRight)> completion);

}  // namespace platform
