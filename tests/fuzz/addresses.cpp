// Addresses into the link filter and the decision chains of the real view controller.

#include <glib.h>

#include "app/scene_delegate.h"
#include "app/view_controller.h"
#include "platform/text.h"
#include "support/configuration.h"
#include "support/desktop.h"
#include "support/fixed_consent.h"
#include "support/manual_queue.h"
#include "support/recorded_console.h"
#include "support/recorded_opener.h"

namespace {

// The application around the view controller, with a manual queue and recorders in place of the
// real services. Members are built in the order they are declared, so these stand before the
// screen.
struct Application {
  Application() {
    test::configure();
    test::startToolkit();
    window.emplace(screen);
  }

  test::ManualQueue queue;
  test::RecordedConsole console;
  test::RecordedOpener opener;
  test::FixedConsent consent{test::FixedConsent::AuthorizationStatus::notDetermined};
  std::shared_ptr<zelto::ViewController> screen = std::make_shared<zelto::ViewController>();
  // Optional because it can only be built in the constructor's body, after the toolkit has
  // started.
  std::optional<platform::UIWindow> window;
};

// An independent parser must find the portal's host in every link that the filter lets in.
void checkLink(const std::optional<platform::URL>& link) {
  if (!link) return;
  const std::string& text = link->absoluteString();
  const std::string upToPath = text.substr(0, text.find_first_of("/?#", std::string_view("https://").size()));
  char* host = nullptr;
  // It knows no port beyond 65535, where the engine loads nothing either.
  if (!g_uri_split(upToPath.c_str(), G_URI_FLAGS_NONE, nullptr, nullptr, &host, nullptr, nullptr, nullptr, nullptr,
                   nullptr)) {
    // A refusal by the other parser is accepted only for a link with a port. Any other refused
    // link counts as a finding and stops the run.
    if (link->port()) return;
    std::abort();
  }
  // The added dot lets the bare "portal.example" pass the test as its subdomains do, while
  // "notportal.example" fails it.
  const std::string dotted = '.' + platform::lowercased(host ? host : "");
  g_free(host);
  if (!dotted.ends_with(".portal.example")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and deliberately not destroyed, so its state, such as an open
  // overlay, carries over from one input to the next.
  static Application& application = *new Application;
  if (size == 0) return 0;
  // The first byte steers the navigation and the rest is the address, which is why an empty input
  // is turned away above.
  const std::uint8_t bits = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  using zelto::SceneDelegate;
  // The same text goes in twice, as a plain argument and as a quick action, so both ways into the
  // application are tried.
  const std::vector<std::string> arguments{"zelto", text, "--quick-action", text};
  SceneDelegate().sceneWillConnect(platform::UISceneConnectionOptions::fromArguments(arguments));
  // The link is taken out of the static variable, so that one input's link is not checked again
  // with the next.
  checkLink(std::exchange(SceneDelegate::universalLinkToLaunch, std::nullopt));
  checkLink(std::exchange(SceneDelegate::shortcutLinkToLaunch, std::nullopt));

  // The low three bits give a type from -1 to 6, and the next four are the flags. A first byte of
  // 137, which is 128 + 8 + 1, means type 0, the first flag set and the overlay as the target.
  const platform::WKNavigationAction action{platform::URL::parse(text),
                                            static_cast<platform::WKNavigationType>((bits & 7) - 1),
                                            (bits & 8) != 0,
                                            (bits & 16) != 0,
                                            (bits & 32) != 0,
                                            bits & 64};
  const auto overlay = application.screen->overlayWebView.lock();
  platform::WKNavigationDelegate& policy = *application.screen;
  // The highest bit asks for the overlay, but the main view stands in when no overlay is alive.
  policy.webViewDecidePolicy(overlay && (bits & 128) ? *overlay : *application.screen->webView, action);

  // The recorders outlive the input, so they are emptied here to keep memory from growing over a
  // long run.
  application.console.lines.clear();
  application.console.warnings.clear();
  application.opener.opened.clear();
  return 0;
}
