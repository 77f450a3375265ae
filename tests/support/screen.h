#pragma once

#include <gmock/gmock.h>

#include "app/view_controller.h"
#include "support/desktop.h"
#include "support/fixed_consent.h"
#include "support/manual_queue.h"
#include "support/pages.h"
#include "support/recorded_console.h"
#include "support/recorded_opener.h"

namespace test {

/// The application's screen in a real window, with the clock, the console, consent and the opener in the test's hands.
class Screen : public testing::Test {
 protected:
  Screen() { startToolkit(); }
  ~Screen() override { queue.advance(std::chrono::seconds(1)); }

  void launch() {
    window.emplace(screen);
    window->makeKeyAndVisible();
  }

  /// Launches on a start page of the test's own, and waits until it is revealed.
  void launchOn(const std::string& html) {
    serve(portal + "/", html);
    launch();
    waitForFinish();
    queue.advance(std::chrono::milliseconds(800));
  }

  void waitForFinish() {
    waitUntil("the load finishes", [&] { return screen->webView->url() && !screen->webView->isLoading(); });
  }

  nlohmann::json inPage(const std::string& script) { return evaluate(*screen->webView, script); }
  void waitInPage(const std::string& condition) { waitForPage(*screen->webView, condition); }

  ManualQueue queue;
  RecordedConsole console;
  RecordedOpener opener;
  FixedConsent consent{FixedConsent::AuthorizationStatus::denied};
  std::shared_ptr<zelto::ViewController> screen = std::make_shared<zelto::ViewController>();
  std::optional<platform::UIWindow> window;
};

}  // namespace test
