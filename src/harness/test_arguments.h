#pragma once

#include <string_view>

#include "bridge/test_delegates.h"

/// The entry of the UI-test harness, and the launch options that outside runners rely on.
namespace zelto::TestArguments {

// Anywhere on the command line.
inline constexpr std::string_view loginTestEmail = "--testEmail";
inline constexpr std::string_view loginTestPassword = "--testPassword";
inline constexpr std::string_view loginTestEmail2 = "--testEmail2";
inline constexpr std::string_view loginTestPassword2 = "--testPassword2";
inline constexpr std::string_view useAlternateTestUrl = "--useAlternateTestUrl";

// The selectors, which count as the first argument only, each with the variants that may follow it.
inline constexpr std::string_view loadHtmlTest = "--loadTestHtml";
inline constexpr std::string_view keychain = "--testKeychain";
inline constexpr std::string_view keychainKey = "key";
inline constexpr std::string_view keychainCredential = "credential";
inline constexpr std::string_view biometrics = "--testBiometrics";
inline constexpr std::string_view biometricsPass = "pass";
inline constexpr std::string_view biometricsRejectFaceIdPermission = "rejectFaceId";
inline constexpr std::string_view biometricsFail = "fail";
inline constexpr std::string_view biometricsNotEnrolled = "notEnrolled";
inline constexpr std::string_view biometricsFlows = "--testBiometricsFlows";
inline constexpr std::string_view biometricsFlowsFull = "fullFlow";
inline constexpr std::string_view biometricsDismissModalFlow = "--testBiometricsDismissModalFlow";
inline constexpr std::string_view biometricConfirmModalShownWithQuillonAnnouncementFlow =
    "--testBiometricConfirmModalShownWithQuillonAnnouncementFlow";
inline constexpr std::string_view decisionHandlers = "--decisionHandlers";
inline constexpr std::string_view eula = "--eula";
inline constexpr std::string_view inactivityModes = "--inactivityModes";
inline constexpr std::string_view swipers = "--swipers";

/// Starts the scenario that the process's arguments select, or has the test view removed. It says nothing either way.
void checkArguments(TestArgumentsDelegate&, ViewInteractorTestDelegate&);

}  // namespace zelto::TestArguments
