/*
 * Answers the two informational flags on the console and otherwise passes the arguments on
 * unchanged to the application loop, whose delegate lives on this stack until the loop returns.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/app_delegate.h"
#include "platform/bundle.h"
#include "platform/console.h"

namespace {

constexpr std::string_view usage = R"(Usage:
  zelto                       open the portal
  zelto LINK                  open a link to the portal: https://HOST/… or zelto://HOST/…
  zelto --quick-action URL    open a quick action's link
  zelto --help | --version

A second call hands its link to the running instance. The portal is named in the file $ZELTO_INFO,
or else in zelto/info.json in the configuration folders: {"API_BASE_URL": "HOST"}.)";

}  // namespace

int main(int argc, char** argv) {
  // Only the first argument is compared here, so `zelto LINK --help` still starts the application
  // instead of printing the usage.
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (first == "--help") {
    platform::console().print(usage);
    return EXIT_SUCCESS;
  }
  if (first == "--version") {
    platform::console().print("zelto " + std::string(platform::Bundle::version()));
    return EXIT_SUCCESS;
  }
  zelto::AppDelegate delegate;
  return platform::UIApplicationMain(argc, argv, delegate);
}
