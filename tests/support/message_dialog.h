#pragma once

#include <string>
#include <string_view>

/// The real message dialog that is on screen, as its user meets it.
namespace test::dialog {

bool isUp();
/// Whether a label or a button with exactly this text can be seen.
bool shows(std::string_view text);
/// These wait for their control to appear.
void press(std::string_view caption);
void enterPassword(const std::string& password);

}  // namespace test::dialog
