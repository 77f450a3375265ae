#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// As much of the UI-test harness as the bridge must know. The harness defines the classes, and those members of the
/// bridge that call into them.
namespace zelto {

enum class LoadHtmlTest {
  interactor,
  postMessage,
  postMessageGetBiometricsStatus,
  postMessagePreSaveCredential,
  postMessageSaveCredential,
  postMessageTriggerDeviceBiometry,
  postMessageUpdateBiometryStatus,
  postMessageUpdateDismissStatus,
  postMessageClearSavedCredentials,
};

constexpr auto rawValues(LoadHtmlTest) {
  return std::to_array<std::string_view>({
      "interactor",
      "postMessage",
      "postMessage.getBiometricsStatus",
      "postMessage.preSaveCredential",
      "postMessage.saveCredential",
      "postMessage.triggerDeviceBiometry",
      "postMessage.updateBiometryStatus",
      "postMessage.updateDismissStatus",
      "postMessage.clearSavedCredentials",
  });
}

enum class EulaTest { justCheck, checkAfterReopening, accept, checkAfterReinstall, checkAfterRefresh };

constexpr auto rawValues(EulaTest) {
  return std::to_array<std::string_view>(
      {"justCheck", "checkAfterReopening", "accept", "checkAfterReinstall", "checkAfterRefresh"});
}

enum class SwipersTest { previewPlatforms, languages };

constexpr auto rawValues(SwipersTest) { return std::to_array<std::string_view>({"previewPlatforms", "languages"}); }

class BiometricConfirmModalShownWithQuillonAnnouncementTestInteractor;
class BiometricsDismissModalTestInteractor;
class BiometricsTestInteractor;
class DecisionHandlerTestInteractor;
class EulaTestInteractor;
class InactivitiesTestInteractor;
class LocalHtmlTestInteractor;
class SwipersTestInteractor;

/// The state of a UI-test run. A launch selects one scenario at most; in a normal run nothing here ever changes.
struct TestRun {
  std::shared_ptr<LocalHtmlTestInteractor> localHtmlTestInteractor;
  std::shared_ptr<DecisionHandlerTestInteractor> decisionHandlerTestInteractor;
  std::shared_ptr<BiometricsTestInteractor> biometricsTestInteractor;
  std::shared_ptr<InactivitiesTestInteractor> inactivitiesTestInteractor;
  std::shared_ptr<BiometricsDismissModalTestInteractor> biometricsDismissModalTestInteractor;
  std::shared_ptr<BiometricConfirmModalShownWithQuillonAnnouncementTestInteractor>
      biometricConfirmModalShownWithQuillonAnnouncementTestInteractor;
  std::shared_ptr<EulaTestInteractor> eulaTestInteractor;
  std::shared_ptr<SwipersTestInteractor> swipersTestInteractor;

  int testTapsCount = 0;
  bool testEulaAccepted = false;
  bool useAlternateTestUrl = false;
  /// With both of these the start address is not loaded.
  std::optional<std::string> testEmail, testPassword;
};

}  // namespace zelto
