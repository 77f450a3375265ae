#pragma once

#include <cstdint>
#include <string>

#include "page/injection.h"
#include "page/javascript.h"

/// The harness's questions to the page, each with its answer.
namespace zelto {

struct WKWebViewInjectionTestResponse {
  std::string string;
  std::int64_t integer = 0;
  void decode(RecordDecoder& decoder) { decoder.field("string", string).field("integer", integer); }
};

/// The local test page gives both values back.
struct WKWebViewInjectionTestRequest final : WKWebViewInjectionRequestFor<WKWebViewInjectionTestResponse> {
  WKWebViewInjectionTestRequest(std::string string, std::int64_t integer)
      : string(std::move(string)), integer(integer) {}
  std::string injectedJavaScriptCode() const override {
    return "testInjection1(" + stringLiteral(string) + ", " + std::to_string(integer) + ")";
  }

  const std::string string;
  const std::int64_t integer;
};

struct WKWebViewInjectionCheckEulaResponse {
  bool exists = false;
  void decode(RecordDecoder& decoder) { decoder.field("exists", exists); }
};

struct WKWebViewInjectionTestCheckEula final : WKWebViewInjectionRequestFor<WKWebViewInjectionCheckEulaResponse> {
  std::string injectedJavaScriptCode() const override {
    return R"((function () {
      function checkEula() {
        const exists = document.querySelector('.eula-native__button button') != null;
        const payload = { exists: exists };
        return JSON.stringify(payload);
      }
      return checkEula();
    })();)";
  }
};

using WKWebViewInjectionSwiperExistsResponse = WKWebViewInjectionCheckEulaResponse;

struct WKWebViewInjectionSwiperExistsRequest final
    : WKWebViewInjectionRequestFor<WKWebViewInjectionSwiperExistsResponse> {
  std::string injectedJavaScriptCode() const override {
    return "(function () { return { exists: document.querySelector('.app-modal') !== null }; })();";
  }
};

struct WKWebViewInjectionSwiperHeightResponse {
  double height = 0;
  void decode(RecordDecoder& decoder) { decoder.field("height", height); }
};

struct WKWebViewInjectionSwiperHeightRequest final
    : WKWebViewInjectionRequestFor<WKWebViewInjectionSwiperHeightResponse> {
  std::string injectedJavaScriptCode() const override {
    return "(function () { return { height: document.querySelector('.app-modal').offsetHeight }; })();";
  }
};

}  // namespace zelto
