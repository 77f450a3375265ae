/*
 * Checks how a message posted by the page becomes a typed record. The tests go through decode,
 * which wraps the body with a handler name and reads it as the wanted record; a failure gives an
 * empty optional. What is not meant for the record is dropped without a word, while text that
 * cannot be decoded leaves one console line that names the failure but quotes nothing.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "page/portal_messages.h"
#include "page/test_messages.h"
#include "support/recorded_console.h"

namespace zelto {
namespace {

using platform::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

template <class Record>
std::optional<Record> decode(const Json& body, std::string_view name = "zelto") {
  return PostedMessage({name, body, "https://app.portal.example"}).as<Record>();
}

TEST(PostedMessage, TakesTheCorrelationIdFromEitherKeyInTextAndDictionaryAlike) {
  const test::RecordedConsole console;
  const struct {
    const char* ids;
    std::optional<std::string> eventId;
  } cases[] = {
      {R"("eventId": "E")", "E"},
      {R"("id": "I")", "I"},
      {R"("id": "I", "eventId": "E")", "E"},
      {R"("id": "I", "eventId": "")", ""},
      {R"("id": "I", "eventId": null)", "I"},
      {R"("id": "I", "eventId": ["E"])", "I"},
      {R"("id": -42)", "-42"},
      {R"("id": 42.0)", "42"},
      {R"("id": true)", "1"},
      {R"("id": "I", "eventId": 42)", std::nullopt},
      {R"("id": {})", std::nullopt},
      {R"("nested": {"id": "I"})", std::nullopt},
  };
  for (const auto& [ids, eventId] : cases) {
    const std::string text = R"({"type": "trigger_device_biometry", )" + std::string(ids) + '}';
    for (const Json& body : {Json(text), Json::parse(text)}) {
      const auto record = decode<WKWebViewPostedMessageTriggerBiometry>(body);
      EXPECT_EQ(record ? std::optional(record->eventId) : std::nullopt, eventId) << body;
    }
  }
}

TEST(PostedMessage, IgnoresInSilenceWhatIsNotMeantForIt) {
  const test::RecordedConsole console;
  using Record = WKWebViewPostedMessageRemoveSavedCredentials;
  const Json valid = {{"type", "remove_saved_credentials"}};
  EXPECT_TRUE(decode<Record>(valid));
  EXPECT_FALSE(decode<Record>(valid, "print"));
  for (const Json& body :
       {Json(), Json(1), Json(true), Json::array({valid}), Json{{"type", "Remove_saved_credentials"}}}) {
    EXPECT_FALSE(decode<Record>(body)) << body;
  }
  EXPECT_THAT(console.lines, IsEmpty());
}

TEST(PostedMessage, NamesEachFailureWithoutQuotingTheMessage) {
  test::RecordedConsole console;
  // The marker word is among the messages, so a line that quoted the body would contain it.
  const std::string start = R"({"type": "post_message_test", "messages": ["s3cret"], )";
  // Text that is not valid JSON counts as corrupted, including trailing bytes, a lone surrogate
  // and invalid UTF-8. 9223372036854775808 is one more than a signed 64-bit integer holds, so it
  // is a mismatch and not a wrapped value. The 100,000 brackets must not exhaust the stack:
  // unclosed they are corrupted, closed they parse and fail at the root, whose path is empty. List
  // positions count from 0, so messages.1 is the second entry.
  const struct {
    std::string text;
    const char* line;
  } cases[] = {
      {"", "dataCorrupted"},
      {"s3cret", "dataCorrupted"},
      {start + R"("digit": 5)", "dataCorrupted"},
      {start + R"("digit": 5})" + '\0' + "s3cret", "dataCorrupted"},
      {start + R"("digit": 5, "x": "\ud800"})", "dataCorrupted"},
      {start + "\"digit\": 5, \"x\": \"\xff\"}", "dataCorrupted"},
      {std::string(100'000, '['), "dataCorrupted"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "typeMismatch at []"},
      {start + R"("s3cret": 5})", "keyNotFound at [digit]"},
      {start + R"("digit": null})", "valueNotFound at [digit]"},
      {start + R"("digit": "s3cret"})", "typeMismatch at [digit]"},
      {start + R"("digit": 5.5})", "typeMismatch at [digit]"},
      {start + R"("digit": 9223372036854775808})", "typeMismatch at [digit]"},
      {start + R"("digit": 99999999999999999999})", "typeMismatch at [digit]"},
      {R"({"type": "post_message_test", "messages": ["s3cret", 1]})", "typeMismatch at [messages.1]"},
  };
  for (const auto& [text, line] : cases) {
    EXPECT_FALSE(decode<WKWebViewPostedMessageTest>(text)) << line;
    // take() empties the console, so each row accounts for exactly one line.
    EXPECT_THAT(console.take(), ElementsAre(AllOf(StartsWith(line), Not(HasSubstr("s3cret")))));
  }
}

TEST(PostedMessage, AnOptionalFlagIsAbsentOrABoolean) {
  const test::RecordedConsole console;
  const auto save = [](const Json& flag) {
    return decode<WKWebViewPostedMessageSaveCredentials>(
        {{"type", "save_credentials"}, {"id", 1}, {"enableBiometrics", flag}});
  };
  EXPECT_EQ(save(nullptr).value().enableBiometrics, std::nullopt);
  EXPECT_EQ(save(false).value().enableBiometrics, false);
  // A number is not turned into a flag; the whole record fails, unlike with null, which leaves the
  // flag absent.
  EXPECT_FALSE(save(1));
  EXPECT_FALSE(save("yes"));
}

}  // namespace
}  // namespace zelto
