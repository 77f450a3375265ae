#include "harness/page_scripts.h"

#include "page/javascript.h"
#include "page/test_messages.h"

namespace zelto {
namespace {

constexpr std::string_view eula = ".eula-native";
constexpr std::string_view biometryModalButton = R"([data-cy="biometry-modal-primary-btn"])";

std::string element(std::string_view selector) { return "document.querySelector(" + stringLiteral(selector) + ")"; }

std::string invoked(const std::string& body) { return "(function () {\n" + body + "\n})();"; }

/// The statements that report a `Record`. `members` continues the payload after its type.
template <class Record>
std::string post(const std::string& members = {}) {
  return "const payload = { type: " + stringLiteral(Record::messageType) + members + " };\n" +
         "window.webkit.messageHandlers.zelto.postMessage(JSON.stringify(payload));";
}

/// Looks once in every animation frame, until the condition holds.
std::string framePollWaiter(const std::string& condition, const std::string& report) {
  return invoked(R"(
    const nextFrame = () => new Promise((resolve) => { requestAnimationFrame(resolve); });
    async function wait() {
      do await nextFrame(); while (!()" +
                 condition + "));" + report + R"(
    }
    wait();)");
}

enum class Reports { once, afterEveryChange };

/// Looks after every batch of changes to the page. One that reports once also looks at the start.
std::string observerWaiter(Reports reports, const std::string& condition, const std::string& report) {
  const bool once = reports == Reports::once;
  return invoked(R"(
    const observer = new MutationObserver(check);
    function check() {
      if (!()" + condition +
                 ")) return;" + (once ? "observer.disconnect();" : "") + report + R"(
    }
    observer.observe(document.body, { childList: true, subtree: true });)" +
                 (once ? "check();" : ""));
}

/// It throws where the element is missing.
std::string click(std::string_view selector) { return element(selector) + ".click();"; }

}  // namespace

namespace PageScripts {

std::string waitLoginReady() {
  return framePollWaiter("document.getElementById('1-email')", post<WKWebViewPostedMessageLoginPageReady>());
}

std::string waitLoggedIn() { return framePollWaiter(element(".q-header"), post<WKWebViewPostedMessageLoggedIn>()); }

std::string waitBiometricsSuggestion() {
  return framePollWaiter(element(".header-popup__trigger"), post<WKWebViewPostedMessageBiometricsSuggested>());
}

std::string waitEulaAppearing() {
  return observerWaiter(Reports::afterEveryChange, element(eula),
                        post<WKWebViewPostedMessageEulaTransition>(", exists: true"));
}

std::string waitEulaDisappearing() {
  return framePollWaiter('!' + element(eula), post<WKWebViewPostedMessageEulaTransition>(", exists: false"));
}

std::string waitLoggedOutBanner() {
  return framePollWaiter(element(R"([data-cy="inactivity-notification"])"),
                         post<WKWebViewPostedMessageLoggedOutBannerAppeared>());
}

std::string waitSwiper() {
  return framePollWaiter(element(".app-modal__swipe-aria"), post<WKWebViewPostedMessageSwiperAppeared>());
}

std::string waitDismissBiometryButton() {
  return observerWaiter(Reports::once, element(biometryModalButton),
                        post<WKWebViewPostedMessageDismissBiometryModalButtonAppeared>());
}

std::string waitQuillonAnnouncement() {
  const std::string action = element(".market-analysis-announcement-mobile") +
                             "?.querySelector('.market-analysis-announcement-mobile__action')";
  return observerWaiter(Reports::once, action, post<WKWebViewPostedMessageQuillonAnnouncementAppeared>());
}

std::string checkBiometryModalVisibility() {
  return invoked(post<WKWebViewPostedMessageCheckBiometryModalVisibility>(
      ", isVisible: " + element(biometryModalButton) + " !== null"));
}

std::string dismissBiometryButtonClick() {
  return invoked(R"(
    const button = document.querySelector('[data-cy="biometry-modal-secondary-btn"]');
    if (!button) return;
    button.click();)" +
                 post<WKWebViewPostedMessageDismissBiometryModalButtonClicked>());
}

std::string platformNavClickAndDashboardReturn() {
  return invoked(R"(
    function follow(path, done) {
      document.querySelector('[data-cy="header-navigation-action"]')?.click();
      setTimeout(() => {
        const link = document.querySelector(`a.menu-link[href="${path}"]`);
        if (!link) return;
        link.click();
        done?.();
      }, 1000);
    }
    follow('/trading-platforms/fxcfd');
    setTimeout(() => follow('/account-summary', report), 2000);
    function report() {)" +
                 post<WKWebViewPostedMessagePlatformRedirectCompleted>() + "}");
}

std::string acceptEula() { return click(".eula-native__button button"); }
std::string previewPlatforms() { return click(".modal-trigger"); }
std::string selectLanguages() { return click(".q-field__native"); }

}  // namespace PageScripts

// The prototype's own setter gets past a framework that has put its own on the input.
std::string WKWebViewInjectionTestLogin::injectedJavaScriptCode() const {
  std::string script = R"(
    function simulateTextInput(elementId, text) {
      const input = document.getElementById(elementId);
      Object.getOwnPropertyDescriptor(window.HTMLInputElement.prototype, 'value').set.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      input.dispatchEvent(new Event('change', { bubbles: true }));
    })";
  script += "simulateTextInput('1-email', " + stringLiteral(identifier) + ");";
  script += "simulateTextInput('1-password', " + stringLiteral(password) + ");";
  return script + "document.getElementById('1-submit').click();";
}

}  // namespace zelto
