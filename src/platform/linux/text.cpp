#include "platform/text.h"

#include <algorithm>

#include "platform/linux/glib_support.h"

namespace platform {

std::string lowercased(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), g_ascii_tolower);
  return lowered;
}

bool isValidUtf8(std::string_view text) {
  // GLib stops at a NUL, which is a character like any other.
  const char* end = nullptr;
  while (!text.empty() && !g_utf8_validate_len(text.data(), text.size(), &end)) {
    if (*end != '\0') return false;
    text.remove_prefix(end - text.data() + 1);
  }
  return true;
}

std::string makeUUID() {
  std::string uuid = OwnedText(g_uuid_string_random()).get();
  std::ranges::transform(uuid, uuid.begin(), g_ascii_toupper);
  return uuid;
}

}  // namespace platform
