#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/local_authentication.h"
#include "platform/replaceable.h"

namespace test {

/// Takes the authenticator's place. It records each prompt, which stays up until the test answers it.
class ScriptedAuthenticator final : public platform::Authenticator {
 public:
  struct Prompt {
    platform::LAPolicy policy;
    std::string reason;
    Completion completion;
  };

  Biometry biometry() override { return {type, canEvaluate}; }

  void evaluatePolicy(platform::LAPolicy policy, const std::string& reason, Completion completion) override {
    prompts.push_back({policy, reason, std::move(completion)});
  }

  /// Answers the oldest prompt that is still up.
  void answer(const platform::LAResult& result) {
    if (!isPrompting()) throw std::logic_error("no prompt is up");
    std::exchange(prompts[answered_++].completion, nullptr)(result);
  }
  void pass() { answer(platform::LAResult::passed()); }
  void fail(platform::LAError code = platform::LAError::userCancel) { answer(platform::LAResult::failed(code)); }

  bool isPrompting() const { return answered_ < prompts.size(); }

  /// The device: at first, one with a reader and an enrolled finger.
  platform::LABiometryType type = platform::LABiometryType::touchID;
  platform::LAResult canEvaluate = platform::LAResult::passed();
  /// Every prompt so far, answered or not.
  std::vector<Prompt> prompts;

 private:
  std::size_t answered_ = 0;
  platform::Replacement<Authenticator> replacement_{*this};
};

}  // namespace test
