/*
 * Checks both directions of the traffic with the page: replies written as JavaScript source, whose
 * values are quoted so that they cannot end their string early, and answers to injected requests,
 * which are decoded from JSON into a typed response or an error.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "harness/page_requests.h"
#include "page/reply_injections.h"

namespace zelto {
namespace {

using platform::Json;

TEST(StringLiteral, LeavesNothingThatCouldEndOrBreakIt) {
  using namespace std::string_view_literals;
  EXPECT_EQ(stringLiteral("a'b\"c\\'\n\r\0\u2028é😀\xff"sv), R"('a\'b\"c\\\'\n\r\u0000\u2028\u00e9\ud83d\ude00\ufffd')");
}

TEST(ReplyInjections, CarryTheirKeysInOrder) {
  const WKWebViewInjectionAnswerBiometricsStatus status(
      "", platform::LABiometryType::none, BiometryAvailabilityStatus::noHardware, BiometricsUsing::notAvailable, true);
  EXPECT_EQ(status.injectedJavaScriptCode(),
            "window.dispatchEvent(new CustomEvent('get_current_biometry_status', {detail: { id: '', type: '', "
            "status: 'no_hardware', isAvailable: true, isEnabled: false, isUserDismissed: true }}))");
  EXPECT_THAT(
      WKWebViewInjectionCredentials("1", "a", "b").injectedJavaScriptCode(),
      testing::HasSubstr(
          "'get_credentials_from_biometry', {detail: { id: '1', identifier: 'a', password: 'b', isSuccess: true }}"));
  EXPECT_THAT(
      WKWebViewInjectionCheckApplePayError("1", "a", "b").injectedJavaScriptCode(),
      testing::HasSubstr("'check_apple_pay_availability_error', {detail: { eventId: '1', type: 'a', message: 'b' }}"));
}

TEST(InjectionRequest, DecodesAnObjectOrItsTextAndNothingElse) {
  const WKWebViewInjectionTestRequest request("a", 5);
  // 5.0 counts as the integer 5 and the extra key is ignored, while the text "5" in the table
  // below fails.
  const Json answer = {{"string", "a"}, {"integer", 5.0}, {"other", 1}};
  const struct {
    Json response;
    const char* errorDomain;
  } cases[] = {
      {answer, nullptr},
      {answer.dump(), nullptr},
      {"not JSON", "DecodingError"},
      {Json{{"string", "a"}, {"integer", "5"}}, "DecodingError"},
      {Json::array({answer}), "WKWebViewInjectionRequestError"},
      {nullptr, "WKWebViewInjectionRequestError"},
  };
  for (const auto& [response, errorDomain] : cases) {
    // Starts with an error in place, so a successful parse must leave it alone and a failed one
    // must replace it.
    std::optional<platform::Error> error = platform::Error{"earlier"};
    const std::any parsed = request.tryParse(response, error);
    EXPECT_EQ(parsed.has_value(), !errorDomain) << response;
    EXPECT_EQ(error->domain, errorDomain ? errorDomain : "earlier") << response;
    if (parsed.has_value()) {
      EXPECT_EQ(std::any_cast<WKWebViewInjectionTestResponse>(parsed).integer, 5);
    }
  }
}

}  // namespace
}  // namespace zelto
