#include "harness/argument_parsers.h"

#include <algorithm>
#include <map>

#include "harness/test_arguments.h"

namespace zelto::TestArguments {
namespace {

using Arguments = std::span<const std::string>;
using Parsed = std::optional<UITestCase::Any>;

constexpr std::size_t selectorIndex = 1, variantIndex = 2;

/// The first test account. No scenario uses the second, but its values must not be taken for options.
std::optional<CredentialPair> parseCredential(Arguments arguments) {
  std::map<std::string_view, std::optional<std::string>> values{
      {loginTestEmail, {}}, {loginTestPassword, {}}, {loginTestEmail2, {}}, {loginTestPassword2, {}}};
  for (std::size_t index = 1; index + 1 < arguments.size(); ++index) {
    if (const auto option = values.find(arguments[index]); option != values.end()) option->second = arguments[++index];
  }
  if (!values[loginTestEmail] || !values[loginTestPassword]) return std::nullopt;
  return CredentialPair{*values[loginTestEmail], *values[loginTestPassword]};
}

bool parseUseAlternateTestUrl(Arguments arguments) {
  return std::ranges::find(arguments, useAlternateTestUrl) != arguments.end();
}

template <class Case>
Parsed withAccount(Arguments arguments) {
  const auto account = parseCredential(arguments);
  return account ? Parsed(Case{*account}) : std::nullopt;
}

template <class Case, class Variant>
Parsed withVariant(Arguments arguments) {
  constexpr auto names = rawValues(Variant{});
  const auto name = std::ranges::find(names, arguments[variantIndex]);
  return name == names.end() ? std::nullopt : Parsed(Case{static_cast<Variant>(name - names.begin())});
}

Parsed biometricsCase(Arguments arguments) {
  const std::string& variant = arguments[variantIndex];
  if (variant == biometricsPass) return UITestCase::Biometrics{true, true, false};
  if (variant == biometricsRejectFaceIdPermission) return UITestCase::Biometrics{true, false, true};
  if (variant == biometricsFail) return UITestCase::Biometrics{true, false, false};
  if (variant == biometricsNotEnrolled) return UITestCase::Biometrics{false, false, false};
  return std::nullopt;
}

Parsed biometricFlowCase(Arguments arguments) {
  if (arguments[variantIndex] != biometricsFlowsFull) return std::nullopt;
  return withAccount<UITestCase::BiometricsFullFlow>(arguments);
}

Parsed keychainCase(Arguments arguments) {
  if (arguments[variantIndex] == keychainKey) return UITestCase::KeychainKey{};
  if (arguments[variantIndex] == keychainCredential) return UITestCase::KeychainCredential{};
  return std::nullopt;
}

struct ArgumentsParser {
  std::string_view selector;
  Parsed (*parse)(Arguments);
  bool readsAlternateUrl = false;
};

constexpr ArgumentsParser parsers[] = {
    {biometrics, biometricsCase},
    {biometricsFlows, biometricFlowCase},
    {keychain, keychainCase},
    {biometricsDismissModalFlow, withAccount<UITestCase::BiometricsDismissModalFlow>},
    {biometricConfirmModalShownWithQuillonAnnouncementFlow,
     withAccount<UITestCase::BiometricConfirmModalShownWithQuillonAnnouncementFlow>},
    {decisionHandlers, withVariant<UITestCase::DecisionHandler, DecisionHandlers>},
    {loadHtmlTest, withVariant<UITestCase::LoadHtml, LoadHtmlTest>},
    {.selector = eula, .parse = withVariant<UITestCase::Eula, EulaTest>, .readsAlternateUrl = true},
    {.selector = inactivityModes, .parse = withAccount<UITestCase::Background>, .readsAlternateUrl = true},
    {.selector = swipers, .parse = withVariant<UITestCase::Swipers, SwipersTest>, .readsAlternateUrl = true},
};

}  // namespace

std::optional<UITestInfo> getArgumentsTestInfo(Arguments arguments) {
  // Every selector needs a variant or an account after it.
  if (arguments.size() <= variantIndex) return std::nullopt;
  const auto* parser = std::ranges::find(parsers, arguments[selectorIndex], &ArgumentsParser::selector);
  const Parsed testCase = parser == std::end(parsers) ? std::nullopt : parser->parse(arguments);
  if (!testCase) return std::nullopt;
  return UITestInfo{*testCase, parser->readsAlternateUrl && parseUseAlternateTestUrl(arguments)};
}

}  // namespace zelto::TestArguments
