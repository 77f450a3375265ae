#include "harness/scenarios/local_html_test_interactor.h"

#include "harness/page_requests.h"
#include "platform/bundle.h"

namespace zelto {

void LocalHtmlTestInteractor::testWebViewInteractor() {
  constexpr std::string_view blank = "TEST_CASE";
  std::string page = platform::Bundle::resource("harness/tests.html").value();
  page.replace(page.find(blank), blank.size(),
               stringLiteral(rawValues(testHtml_)[static_cast<std::size_t>(testHtml_)]));
  onPage(&ViewInteractorDelegate::webViewLoadHtmlString, page);
}

void LocalHtmlTestInteractor::webViewTestCustomHtml(const std::optional<platform::URL>& url, bool wasLoaded) {
  const bool isTestPage = tapsCount() > 0 && wasLoaded && url && url->scheme() == "about";
  if (testHtml_ == LoadHtmlTest::interactor && isTestPage) testHtmlInteractor();
}

void LocalHtmlTestInteractor::testHtmlInteractor() {
  const WKWebViewInjectionTestRequest request("qweqwe", 5);
  ask(request,
      platform::whileAlive(weak_from_this(), [request](LocalHtmlTestInteractor& self, const auto* answer, const auto&) {
        self.reportVerdict(answer && answer->integer == request.integer && answer->string == request.string);
      }));
}

void LocalHtmlTestInteractor::messageWillBeHandled(const platform::WKScriptMessage& message) {
  isTestPageSpeaking_ = message.origin == platform::WKScriptMessage::localOrigin;
}

void LocalHtmlTestInteractor::testFinished(bool passed, LoadHtmlTest test) {
  if (test == testHtml_ && isTestPageSpeaking_) reportVerdict(passed);
}

}  // namespace zelto
