#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "bridge/test_scenarios.h"
#include "device/credentials_store.h"
#include "navigation/decision_handler.h"

namespace zelto {

namespace UITestCase {

// clang-format off
struct LoadHtml { LoadHtmlTest test; };
struct Biometrics { bool isEnrolled, shouldPass, rejectFaceId; };
struct BiometricsDismissModalFlow { CredentialPair credential; };
struct BiometricConfirmModalShownWithQuillonAnnouncementFlow { CredentialPair credential; };
struct BiometricsFullFlow { CredentialPair credential; };
struct DecisionHandler { DecisionHandlers decisionHandler; };
struct Eula { EulaTest eulaTest; };
struct Background { CredentialPair credential; };
struct Swipers { SwipersTest swiper; };
struct KeychainKey {};
struct KeychainCredential {};
// clang-format on

using Any = std::variant<LoadHtml, Biometrics, BiometricsDismissModalFlow,
                         BiometricConfirmModalShownWithQuillonAnnouncementFlow, BiometricsFullFlow, DecisionHandler,
                         Eula, Background, Swipers, KeychainKey, KeychainCredential>;

}  // namespace UITestCase

struct UITestInfo {
  UITestCase::Any testCase;
  bool useAlternateUrl = false;
};

namespace TestArguments {

/// The test that a command line, the program's name first, selects. Anything incomplete or unknown selects none.
std::optional<UITestInfo> getArgumentsTestInfo(std::span<const std::string> arguments);

}  // namespace TestArguments
}  // namespace zelto
