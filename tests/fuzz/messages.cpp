// Page messages into the dispatcher, and through it into the decoder of every record.

#include <nlohmann/json.hpp>

#include "bridge/post_message_handlers.h"
#include "page/javascript.h"
#include "support/manual_queue.h"
#include "support/memory_keychain.h"
#include "support/recorded_console.h"
#include "support/scripted_authenticator.h"

namespace {

std::vector<std::string> linesPrintedFor(const nlohmann::json& body) {
  test::ManualQueue queue;
  test::RecordedConsole console;
  const test::MemoryKeychain keychain;
  const test::ScriptedAuthenticator authenticator;
  const auto dispatcher = std::make_shared<zelto::PostMessageHandlers>(
      std::weak_ptr<zelto::PostMessageHandlersDelegate>(), std::weak_ptr<zelto::ViewInteractorDelegate>());
  dispatcher->handlePostedMessage({"zelto", body, "https://app.portal.example"});
  queue.advance();
  return console.lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto lines = linesPrintedFor(text);

  // A dictionary and its text are the same message.
  const nlohmann::json dictionary = zelto::readJson(text);
  if (dictionary.is_object() && linesPrintedFor(dictionary) != lines) std::abort();

  // Whatever an answer repeats of a message stays inside its literal.
  const std::string literal = zelto::stringLiteral(text);
  for (std::size_t at = 1; at + 1 < literal.size(); ++at) {
    if (literal[at] == '\'' || literal[at] < ' ') std::abort();
    if (literal[at] == '\\' && ++at + 1 == literal.size()) std::abort();
  }
  return 0;
}
