#include <glib.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/configuration.h"

namespace {

// Keeps every test away from the user's own state.
class ThrowAwayState {
 public:
  ThrowAwayState() {
    std::string pattern = std::filesystem::temp_directory_path() / "zelto-test-XXXXXX";
    root_ = g_mkdtemp(pattern.data());
    g_setenv("ZELTO_INFO", (root_ / "info.json").c_str(), true);
    // A private desktop brings its own folders.
    if (g_getenv("DESKTOP_CONTROL")) return;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
      g_setenv(name, (root_ / name).c_str(), true);
    }
  }
  ~ThrowAwayState() { std::filesystem::remove_all(root_); }

 private:
  std::filesystem::path root_;
};

}  // namespace

int main(int argc, char** argv) {
  const ThrowAwayState state;
  test::configure();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
