/*
 * Answers authentication requests with one prompt at a time, which accepts a finger, a password or
 * both, depending on the policy and the reader. DesktopAuthenticator looks for a usable reader and
 * either refuses or creates a Prompt, which joins an AuthenticationDialog, a FingerprintScan and
 * the password check. Whatever ends the prompt goes through finish, and the completion runs once
 * the dialog is gone and the reader released. The count of wrong fingers is shared by all prompts
 * through the user defaults.
 */
#include "platform/linux/authentication_dialog.h"
#include "platform/linux/fingerprint_reader.h"
#include "platform/linux/password_check.h"
#include "platform/linux/throttled.h"
#include "platform/local_authentication.h"
#include "platform/main_queue.h"
#include "platform/replaceable.h"
#include "platform/user_defaults.h"
#include "platform/while_alive.h"

namespace platform {
namespace {

// Fingers and passwords are counted apart, so a prompt may take up to three of each.
constexpr int attemptsPerPrompt = 3;
// Counted across prompts: after three wrong fingers in one prompt, the second wrong finger in the
// next makes five and locks the reader out before that prompt's own limit is reached.
constexpr int wrongFingersUntilLockout = 5;

// Stored, so that a restart buys no further attempts.
constexpr const char* wrongFingersKey = "WrongFingersInARow";
std::int64_t wrongFingersInARow() { return UserDefaults::standard().value<std::int64_t>(wrongFingersKey).value_or(0); }
void setWrongFingersInARow(std::int64_t count) { UserDefaults::standard().setValue(wrongFingersKey, count); }
bool isLockedOut() { return wrongFingersInARow() >= wrongFingersUntilLockout; }

/// One prompt. It owns itself until it has answered, so quitting leaves it alone instead of tearing it down after the
/// toolkit has gone.
class Prompt : public std::enable_shared_from_this<Prompt> {
 public:
  Prompt(LAPolicy policy, Authenticator::Completion completion) : policy_(policy), completion_(std::move(completion)) {}

  void show(const std::string& reason, const FingerprintReader* reader) {
    // This cycle keeps the prompt alive after evaluatePolicy returns; answerWhenDone breaks it.
    self_ = shared_from_this();
    dialog_.emplace(policy_, reason, reader != nullptr,
                    AuthenticationDialog::Handlers{
                        .dismissed = [this](LAError why) { finish(LAResult::failed(why)); },
                        .passwordEntered =
                            [this](std::string password) {
                              checkPassword(std::move(password), whileAlive(weak_from_this(), &Prompt::handlePassword));
                            }});
    // Only a prompt that also takes a password gets here without a reader, as evaluatePolicy
    // refuses the other policy first.
    if (!reader) return;
    // Started after the dialog exists, because handleFinger uses it without a check.
    scan_ = std::make_shared<FingerprintScan>(*reader, whileAlive(weak_from_this(), &Prompt::handleFinger));
    scan_->start();
  }

 private:
  void handleFinger(FingerprintScan::Event event) {
    using enum FingerprintScan::Event;
    switch (event) {
      case match: return finish(LAResult::passed());
      case noMatch: return handleWrongFinger();
      // Does not count as a wrong finger, neither here nor towards the lockout.
      case unreadable: return dialog_->showProblem("The finger could not be read.");
      case readerLost: return giveUpOnFingers(LAError::systemCancel, "The fingerprint reader is not available.");
    }
  }

  void handleWrongFinger() {
    setWrongFingersInARow(wrongFingersInARow() + 1);
    if (isLockedOut()) return giveUpOnFingers(LAError::biometryLockout, "Too many failed attempts.");
    if (++wrongFingers_ == attemptsPerPrompt) {
      return giveUpOnFingers(LAError::authenticationFailed, "Too many failed attempts.");
    }
    dialog_->showProblem("Not recognized. Try again.");
  }

  // Ends a prompt that accepts nothing but fingers; otherwise the prompt goes on with the password
  // alone.
  void giveUpOnFingers(LAError why, const char* explanation) {
    if (policy_ == LAPolicy::deviceOwnerAuthenticationWithBiometrics) return finish(LAResult::failed(why));
    stopScan();
    dialog_->askForPasswordOnly();
    dialog_->showProblem(explanation);
  }

  void handlePassword(bool isRight) {
    // The check may finish after the user has cancelled, and the first result stands.
    if (result_) return;
    if (isRight) return finish(LAResult::passed());
    if (++wrongPasswords_ == attemptsPerPrompt) return finish(LAResult::failed(LAError::authenticationFailed));
    dialog_->showProblem("Wrong password. Try again.");
    dialog_->askForPasswordAgain();
  }

  void finish(LAResult result) {
    if (result_) return;
    result_ = std::move(result);
    // A right password clears the count as well, which lifts the lockout. The comparison spares a
    // write when there is nothing to clear.
    if (result_->success && wrongFingersInARow() != 0) setWrongFingersInARow(0);
    stopScan();
    // Later, since this may be one of the dialog's own signals.
    mainQueue().async([this] {
      dialog_.reset();
      answerWhenDone();
    });
  }

  void stopScan() {
    if (!scan_) return;
    isReleasingReader_ = true;
    // Emptying scan_ first makes a second stopScan do nothing. After giveUpOnFingers the dialog is
    // still up, so answerWhenDone returns without answering; after finish, whichever of dialog and
    // reader goes last brings the answer.
    std::exchange(scan_, nullptr)->stop([this] {
      isReleasingReader_ = false;
      answerWhenDone();
    });
  }

  // The completion may show the next prompt, which needs this one gone and the reader free.
  void answerWhenDone() {
    if (dialog_ || isReleasingReader_) return;
    // Moved into a local, since dropping self_ may destroy this prompt and its members before the
    // answer is given.
    const auto answer = std::bind_front(std::move(completion_), *result_);
    self_.reset();
    answer();
  }

  LAPolicy policy_;
  Authenticator::Completion completion_;
  std::shared_ptr<Prompt> self_;
  std::optional<AuthenticationDialog> dialog_;
  std::shared_ptr<FingerprintScan> scan_;
  std::optional<LAResult> result_;
  bool isReleasingReader_ = false;
  int wrongFingers_ = 0;
  int wrongPasswords_ = 0;
};

/// Biometry is fprintd's reader, and the device's passcode is the user's password.
class DesktopAuthenticator final : public Authenticator {
 public:
  Biometry biometry() override {
    const auto reader = usableReader();
    const auto* obstacle = std::get_if<LAError>(&reader);
    if (!obstacle) return {LABiometryType::touchID, LAResult::passed()};
    // A locked reader still reports touchID along with the failure; only biometryNotAvailable
    // reports no biometry.
    const bool hasReader = *obstacle != LAError::biometryNotAvailable;
    return {hasReader ? LABiometryType::touchID : LABiometryType::none, LAResult::failed(*obstacle)};
  }

  void evaluatePolicy(LAPolicy policy, const std::string& reason, Completion completion) override {
    // Refusals go through the main queue too, so the completion never runs inside evaluatePolicy.
    const auto refuse = [&](LAError why) { mainQueue().async(std::bind_front(completion, LAResult::failed(why))); };
    // Expires when the earlier prompt is destroyed, just before its completion runs, so that
    // completion can ask again.
    if (!prompt_.expired()) return refuse(LAError::systemCancel);

    const auto reader = usableReader();
    const auto* obstacle = std::get_if<LAError>(&reader);
    if (obstacle && policy == LAPolicy::deviceOwnerAuthenticationWithBiometrics) return refuse(*obstacle);

    const auto prompt = std::make_shared<Prompt>(policy, std::move(completion));
    prompt_ = prompt;
    // Null when there is an obstacle, which leaves the prompt with the password only.
    prompt->show(reason, std::get_if<FingerprintReader>(&reader));
  }

 private:
  using Reader = std::variant<FingerprintReader, LAError>;

  Reader usableReader() {
    Reader reader = reader_.get(FingerprintReader::find);
    // Checked on each call instead of being kept in reader_, so the lockout applies from the fifth
    // wrong finger on and ends as soon as the count is cleared.
    if (std::holds_alternative<FingerprintReader>(reader) && isLockedOut()) return LAError::biometryLockout;
    return reader;
  }

  Throttled<Reader> reader_;
  std::weak_ptr<Prompt> prompt_;
};

}  // namespace

Authenticator& authenticator() { return Replacement<Authenticator>::orElse<DesktopAuthenticator>(); }

}  // namespace platform
