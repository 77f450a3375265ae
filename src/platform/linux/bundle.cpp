/*
 * Answers questions about the program's own installation from a JSON dictionary on disk and from
 * resources compiled in. The dictionary is located and parsed once, on first use. Later changes to
 * it or to ZELTO_INFO go unseen until the next start.
 */
#include "platform/bundle.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/linux/glib_support.h"

// Defined by the generated resource bundle.
extern "C" GResource* zelto_get_resource();

namespace platform::Bundle {
namespace {

// A non-empty ZELTO_INFO wins unchecked, then the user's folder, then the first system folder that
// has the file. If none has it, the user's path is returned although nothing is there.
std::filesystem::path findInfoDictionary() {
  if (const char* named = g_getenv("ZELTO_INFO"); named && *named) return named;

  const auto inside = [](const char* folder) { return std::filesystem::path(folder) / "zelto/info.json"; };
  const auto isThere = [&](const char* folder) { return g_file_test(inside(folder).c_str(), G_FILE_TEST_EXISTS); };
  if (!isThere(g_get_user_config_dir())) {
    for (const char* const* folder = g_get_system_config_dirs(); *folder; ++folder) {
      if (isThere(*folder)) return inside(*folder);
    }
  }
  return inside(g_get_user_config_dir());
}

}  // namespace

std::string_view version() { return ZELTO_VERSION; }

const std::filesystem::path& infoDictionaryFile() {
  static const std::filesystem::path file = findInfoDictionary();
  return file;
}

const Json* objectForInfoDictionaryKey(std::string_view key) {
  // A missing or malformed file gives a discarded value, not an exception, and find() on that
  // returns end(), so lookups yield null.
  static const Json dictionary = Json::parse(readFile(infoDictionaryFile()).value_or(""), nullptr, false);
  const auto entry = dictionary.find(key);
  return entry == dictionary.end() ? nullptr : &*entry;
}

std::optional<std::string> resource(std::string_view path) {
  const std::string name = "/com/quenlor/zelto/" + std::string(path);
  const OwnedBytes bytes(
      g_resource_lookup_data(zelto_get_resource(), name.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr));
  if (!bytes) return std::nullopt;
  return std::string(contentOf(bytes.get()));
}

}  // namespace platform::Bundle
