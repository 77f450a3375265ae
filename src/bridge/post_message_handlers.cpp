/*
 * Takes each message that the page posts and offers it to the handlers in turn. A handler runs
 * when the message can be read as its record type, so the types decide the routing and no handler
 * stops the later offers. The handlers defined here work on the credential store, the biometry
 * state and the wallet. Their answers go back through the weakly held delegate, and are dropped if
 * it is gone.
 */
#include "bridge/post_message_handlers.h"

#include "device/apple_wallet.h"
#include "device/biometrics.h"

namespace zelto {

// `Record` is deduced from the handler's parameter, so a call names only the handler. Offering
// handleSaveCredentials, for example, tries the message as WKWebViewPostedMessageSaveCredentials.
// To route a new message, give its handler a record type of its own and add an offer below.
template <class Record>
bool PostMessageHandlers::offer(const PostedMessage& message, void (PostMessageHandlers::*handler)(const Record&)) {
  const auto record = message.as<Record>();
  if (record) (this->*handler)(*record);
  return record.has_value();
}

// Always all twenty, and always in this order: the console lines and the local page's verdicts depend on it.
void PostMessageHandlers::handlePostedMessage(const platform::WKScriptMessage& scriptMessage) {
  using Self = PostMessageHandlers;
  announceToLocalPageTest(scriptMessage);
  const PostedMessage message(scriptMessage);

  // A message that is not the test record fails the postMessage case, if that is the one under
  // test. Only this offer and the next use the result; the others ignore a mismatch.
  if (!offer(message, &Self::handlePostedTestMessage)) testFailedIfHtmlIs(LoadHtmlTest::postMessage);
  if (!offer(message, &Self::handleGetBiometricsStatusMessage)) {
    testFailedIfHtmlIs(LoadHtmlTest::postMessageGetBiometricsStatus);
  }
  offer(message, &Self::handlePresaveCredentialsMessage);
  offer(message, &Self::handleLoginReady);
  offer(message, &Self::handleLoggedIn);
  offer(message, &Self::handleSaveCredentials);
  offer(message, &Self::handleTriggerBiometrics);
  offer(message, &Self::handleUpdateBiometricsStatus);
  offer(message, &Self::handleUpdateCurrentDismissStatus);
  offer(message, &Self::handleBiometricsSuggested);
  offer(message, &Self::handleClearSavedCredentialsMessage);
  offer(message, &Self::handleEulaAppearedMessage);
  offer(message, &Self::handleLoggedOutBanner);
  offer(message, &Self::handlePreviewPlatformsSwiperAppeared);
  offer(message, &Self::handleBiometryDismissButtonAppeared);
  offer(message, &Self::handleBiometryDismissButtonClicked);
  offer(message, &Self::handlePlatformRedirectCompleted);
  offer(message, &Self::handleCheckBiometryModalVisibility);
  offer(message, &Self::handleQuillonAnnouncementAppeared);
  offer(message, &Self::handleCheckApplePayAvailability);
}

// Answers directly and with the request's id, unlike the queued statuses of the credential flows,
// which carry an empty one.
void PostMessageHandlers::handleGetBiometricsStatusMessage(const WKWebViewPostedMessageGetBiometricsStatus& request) {
  if (const auto delegate = delegate_.lock()) delegate->injectBiometricsStatus(request.eventId);
}

// Only sets the login aside. It reaches the saved credentials through handleSaveCredentials or a
// passed prompt to enable biometrics. Reading it back makes the verdict depend on what the store
// holds, not on the call having been made.
void PostMessageHandlers::handlePresaveCredentialsMessage(const WKWebViewPostedMessagePresaveCredentials& login) {
  CredentialsStore::preSave({login.email, login.password});
  const auto held = CredentialsStore::getPresavedCredential();
  testFinishedIfHtmlIs(LoadHtmlTest::postMessagePreSaveCredential,
                       held && held->email == login.email && held->password == login.password);
}

void PostMessageHandlers::handleClearSavedCredentialsMessage(const WKWebViewPostedMessageRemoveSavedCredentials&) {
  testPassedIfHtmlIs(LoadHtmlTest::postMessageClearSavedCredentials);
  CredentialsStore::clearCredentials();
  // Or the next save, or a passed "Enable biometrics" prompt, would write the removed login back.
  CredentialsStore::clearPresavedCredential();
  // Both resets come before the status, so that it is not drawn up while the old choice still
  // stands.
  Biometrics::resetBiometryState();
  Biometrics::resetBiometryUsing();
  if (const auto delegate = delegate_.lock()) delegate->injectBiometricsStatus();
}

// Unavailability is an ordinary answer: it goes out through the success call with false, not
// through the error call.
void PostMessageHandlers::handleCheckApplePayAvailability(
    const WKWebViewPostedMessageCheckApplePayAvailability& question) {
  const bool isAvailable = AppleWallet::checkApplePayAvailability();
  if (const auto delegate = delegate_.lock()) {
    delegate->injectCheckApplePayAvailabilitySuccess(question.eventId, isAvailable);
  }
}

}  // namespace zelto
