#pragma once

#include "harness/scenarios/scenario.h"

namespace zelto {

/// Tests the bridge against the local test page, which each tap loads. The start page loads first, as in any run, but
/// nothing that it does is judged.
class LocalHtmlTestInteractor final : public Scenario, public std::enable_shared_from_this<LocalHtmlTestInteractor> {
 public:
  LocalHtmlTestInteractor(std::weak_ptr<ViewInteractor> viewInteractor, LoadHtmlTest testHtml)
      : Scenario(std::move(viewInteractor)), testHtml_(testHtml) {}

  void testWebViewInteractor();
  void webViewTestCustomHtml(const std::optional<platform::URL>&, bool wasLoaded);

  /// The verdicts that follow are about this message.
  void messageWillBeHandled(const platform::WKScriptMessage&);
  /// Reports the verdict if `test` is the case that runs.
  void testFinished(bool passed, LoadHtmlTest test);

 private:
  void testHtmlInteractor();

  LoadHtmlTest testHtml_;
  bool isTestPageSpeaking_ = false;
};

}  // namespace zelto
