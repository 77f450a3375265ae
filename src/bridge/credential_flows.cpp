// The dispatcher's flows that change or hand out the saved login, or change the user's biometric choice.

#include "analytics/zelto_analytics.h"
#include "bridge/post_message_handlers.h"
#include "device/biometrics.h"
#include "platform/while_alive.h"
#include "settings/settings.h"

namespace zelto {
namespace {

using platform::mainQueue;
using platform::whileAlive;

// The reset comes first, so that a check starts afresh and not from the state that an earlier
// prompt left.
void prompt(const std::string& reason, const std::function<void(bool passed)>& completion) {
  Biometrics::resetBiometryState();
  Biometrics::checkBiometry(false, reason, completion);
}

/// The status goes out once the current message, or the prompt's outcome, has been dealt with in full.
void queueStatus(const std::weak_ptr<PostMessageHandlersDelegate>& delegate) {
  mainQueue().async(delegate, [](auto& owner) { owner.injectBiometricsStatus(); });
}

}  // namespace

// Stores the login that handlePresaveCredentialsMessage set aside earlier. If none is held, the
// request ends here, with no verdict and no status.
void PostMessageHandlers::handleSaveCredentials(const WKWebViewPostedMessageSaveCredentials& request) {
  const auto login = CredentialsStore::getPresavedCredential();
  if (!login) return;
  testPassedIfHtmlIs(LoadHtmlTest::postMessageSaveCredential);

  // Must be read before the save below, which would otherwise put the new email on both sides of
  // the comparison.
  const auto previous = CredentialsStore::readCredential();
  CredentialsStore::saveCredential(login->email, login->password);
  if (request.enableBiometrics.value_or(false)) {
    // With A stored and B being saved the event goes out. Saving A over A, or saving when nothing
    // was stored, sends none.
    if (previous && previous->email != login->email) ZeltoAnalytics::sendBiometricStatusEvent(true);
    updateBiometricsStatus(true);
  }
  // If updateBiometricsStatus has started a prompt to enable biometrics, that prompt can queue a
  // status of its own, so one save may lead to two.
  queueStatus(delegate_);
}

// The event id travels with the login, so that the page can match the answer to its request.
void PostMessageHandlers::handleTriggerBiometrics(const WKWebViewPostedMessageTriggerBiometry& request) {
  triggerBiometry(request.eventId);
}

// Also called by ViewInteractor::biometricsLoginReceived, with an empty id. In a local page test
// it stops after the verdict, so no prompt appears.
void PostMessageHandlers::triggerBiometry(const std::string& messageId) {
  testPassedIfHtmlIs(LoadHtmlTest::postMessageTriggerDeviceBiometry);
  if (isLocalPageTestRunning()) return;

  // Read before the prompt, so that the user is not asked to authenticate when there is no login
  // to hand out.
  const auto login = CredentialsStore::readCredential();
  if (!login) return;
  prompt("Get credentials", whileAlive(weak_from_this(), [messageId, login](PostMessageHandlers& self, bool passed) {
           if (passed) self.processBiometryResult(messageId, *login);
         }));
}

// Reached only after a passed prompt. The injection is queued on the main queue, and the biometry
// state is reset when it reports back, with or without an error.
void PostMessageHandlers::processBiometryResult(const std::string& messageId, const CredentialPair& credential) {
  mainQueue().async(interactorDelegate_, [messageId, credential](ViewInteractorDelegate& page) {
    page.injectCredential(messageId, credential, [](const std::optional<platform::Error>& error) {
      Biometrics::resetBiometryState();
      printingFailure()(error);
    });
  });
}

void PostMessageHandlers::handleUpdateBiometricsStatus(const WKWebViewPostedMessageUpdateBiometricsStatus& request) {
  updateBiometricsStatus(request.isEnabled);
}

// Acts only where the wish differs from the current choice. True under useBiometrics does nothing,
// and false under notAskedYet leaves it at notAskedYet instead of recording a refusal. When
// biometrics are unavailable or locked out, neither wish has an effect.
void PostMessageHandlers::updateBiometricsStatus(bool isEnabled) {
  testPassedIfHtmlIs(LoadHtmlTest::postMessageUpdateBiometryStatus);
  if (isLocalPageTestRunning()) return;

  switch (Biometrics::biometricsUsing()) {
    case BiometricsUsing::notAvailable:
    case BiometricsUsing::lockedOut: break;
    case BiometricsUsing::useBiometrics:
      if (!isEnabled) disableBiometrics();
      break;
    case BiometricsUsing::notAskedYet:
    case BiometricsUsing::dontUseBiometrics:
      if (isEnabled) enableBiometrics();
      break;
  }
}

// The pre-saved login is fetched after the prompt has passed, not before, so one cleared in the
// meantime is not saved. The choice is recorded only once there is a login to go with it.
void PostMessageHandlers::enableBiometrics() {
  prompt("Enable biometrics", [delegate = delegate_](bool passed) {
    if (passed) {
      const auto login = CredentialsStore::getPresavedCredential();
      if (!login) return;
      CredentialsStore::saveCredential(login->email, login->password);
      Biometrics::setBiometricsUsing(BiometricsUsing::useBiometrics);
    }
    queueStatus(delegate);
  });
}

// Turning biometrics off needs a passed prompt as well. It changes the choice alone and leaves the
// saved login in the store.
void PostMessageHandlers::disableBiometrics() {
  prompt("Disable biometrics", [delegate = delegate_](bool passed) {
    if (!passed) return;
    Biometrics::setBiometricsUsing(BiometricsUsing::dontUseBiometrics);
    queueStatus(delegate);
  });
}

// Records the dismissal only; the biometrics choice and the saved login stay as they are.
void PostMessageHandlers::handleUpdateCurrentDismissStatus(
    const WKWebViewPostedMessageUpdateCurrentDismissStatus& request) {
  ZeltoAnalytics::sendBiometricStatusEvent(false);
  ZeltoSettings::setBiometricsDismissed(request.isDismissed);
  queueStatus(delegate_);
  testPassedIfHtmlIs(LoadHtmlTest::postMessageUpdateDismissStatus);
}

}  // namespace zelto
