/*
 * Sends messages from a page to the native bridge and checks the events that come back, the stored
 * login and the biometric choice. SetUp() loads a page that collects event details in answers and
 * offers a post function. A test posts a message, passes or fails the scripted authenticator if a
 * prompt is up, and then calls answers(), which runs the queued work and empties the page's list.
 * The stored login is observed through the in-memory keychain.
 */
#include "device/biometrics.h"
#include "page/javascript.h"
#include "settings/settings.h"
#include "support/memory_keychain.h"
#include "support/screen.h"
#include "support/scripted_authenticator.h"

namespace zelto {
namespace {

using namespace test;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Choice = BiometricsUsing;

class Bridge : public Screen {
 protected:
  void SetUp() override {
    launchOn(R"(<script>
      answers = [];
      post = (body) => webkit.messageHandlers.zelto.postMessage(body);
      for (const name of ['get_current_biometry_status', 'get_credentials_from_biometry', 'check_apple_pay_availability_success']) {
        addEventListener(name, (event) => answers.push(event.detail));
      }
    </script>)");
  }

  /// Messages arrive before the end of the script that posted them.
  void post(const std::string& type, json fields = json::object()) {
    // Type and event id are added last and replace any given in fields. A direct reply therefore
    // carries the id "7", while status events that are not a reply have an empty one.
    fields.update({{"type", type}, {"eventId", "7"}});
    inPage("post(" + stringLiteral(fields.dump()) + ")");
  }

  // Queued answers reach the page only once the queue is advanced. splice(0) returns the list and
  // clears it, so a call sees just what came since the last one.
  json answers() {
    queue.advance();
    return inPage("answers.splice(0)");
  }

  static json status(const std::string& id, bool isEnabled, bool isUserDismissed = false) {
    return {{"id", id},
            {"type", "touch_id"},
            {"status", "success"},
            {"isAvailable", true},
            {"isEnabled", isEnabled},
            {"isUserDismissed", isUserDismissed}};
  }
  // json::array is spelled out because braces around a single json value may be taken as a copy of
  // it rather than as an array of one.
  static json only(const json& answer) { return json::array({answer}); }

  const json nothing = json::array();
  MemoryKeychain keychain;
  ScriptedAuthenticator authenticator;
};

TEST_F(Bridge, SavesEnablesHandsOutAndForgetsALogin) {
  using namespace std::string_literals;
  // Holds what could break out of a script or cut a string short: quotes, a backslash, a line
  // separator, a closing tag and a NUL. The s suffix is needed, since a plain literal would end at
  // the NUL.
  const std::string password = "');alert(1)//\"\\\n\u2028</script>\0é😀"s;
  // Without a login handed over by pre_save_credentials there is nothing to save or to fetch, so
  // neither message may answer, store or prompt.
  post("save_credentials", {{"enableBiometrics", true}});
  post("trigger_device_biometry");
  post("pre_save_credentials", {{"email", "ada@portal.example"}, {"password", password}});
  EXPECT_EQ(answers(), nothing);
  EXPECT_THAT(keychain.entries, IsEmpty());
  EXPECT_THAT(authenticator.prompts, IsEmpty());

  post("save_credentials", {{"enableBiometrics", true}});
  // The login is saved and reported before the prompt is answered, with biometrics still off.
  // Passing the prompt brings a second status with them on.
  EXPECT_EQ(answers(), only(status("", false)));
  authenticator.pass();
  EXPECT_EQ(answers(), only(status("", true)));

  post("trigger_device_biometry");
  authenticator.fail();
  EXPECT_EQ(answers(), nothing);
  post("trigger_device_biometry");
  EXPECT_EQ(authenticator.prompts.back().reason, "Get credentials");
  EXPECT_EQ(answers(), nothing);
  authenticator.pass();
  EXPECT_EQ(answers(),
            only({{"id", "7"}, {"identifier", "ada@portal.example"}, {"password", password}, {"isSuccess", true}}));

  post("update_current_dismiss_status", {{"isDismissed", true}});
  EXPECT_EQ(answers(), only(status("", true, true)));
  post("remove_saved_credentials");
  // Removal resets the biometric choice but keeps the dismissal, so the last flag stays true.
  EXPECT_EQ(answers(), only(status("", false, true)));
  EXPECT_THAT(keychain.entries, IsEmpty());
  EXPECT_EQ(Biometrics::biometricsUsing(), Choice::notAskedYet);
  EXPECT_THAT(console.lines, testing::Each(testing::Not(HasSubstr("alert"))));
}

TEST_F(Bridge, ARemovedLoginStaysRemoved) {
  post("pre_save_credentials", {{"email", "ada@portal.example"}, {"password", "s3cret"}});
  post("save_credentials");
  post("remove_saved_credentials");
  EXPECT_EQ(answers().size(), 2);

  // The login was dropped together with its pre-saved copy, so these two saves find nothing and
  // raise no prompt. The prompt comes from the status update after them, and passing it must not
  // bring the login back.
  post("save_credentials");
  post("save_credentials", {{"enableBiometrics", true}});
  post("update_current_biometry_status", {{"isEnabled", true}});
  ASSERT_TRUE(authenticator.isPrompting());
  authenticator.pass();
  EXPECT_EQ(answers(), nothing);
  EXPECT_THAT(keychain.entries, IsEmpty());
  EXPECT_FALSE(CredentialsStore::getPresavedCredential());
}

TEST_F(Bridge, ChangesTheChoiceOnlyBehindAPrompt) {
  // An empty prompt means that none may appear: the wanted state already holds, or the reader is
  // locked out. A failed prompt leaves an enabled choice as it was, but turns notAskedYet into
  // dontUseBiometrics and is reported to the page.
  const struct {
    Choice before;
    bool wanted;
    std::string prompt;
    bool passes;
    Choice after;
    bool answered;
  } cases[] = {
      {Choice::notAskedYet, false, "", false, Choice::notAskedYet, false},
      {Choice::useBiometrics, true, "", false, Choice::useBiometrics, false},
      {Choice::lockedOut, true, "", false, Choice::lockedOut, false},
      {Choice::useBiometrics, false, "Disable biometrics", false, Choice::useBiometrics, false},
      {Choice::useBiometrics, false, "Disable biometrics", true, Choice::dontUseBiometrics, true},
      {Choice::notAskedYet, true, "Enable biometrics", false, Choice::dontUseBiometrics, true},
      // With no login to save, there is nothing to tell the page.
      {Choice::dontUseBiometrics, true, "Enable biometrics", true, Choice::useBiometrics, false},
  };
  for (const auto& [before, wanted, prompt, passes, after, answered] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(before) << ' ' << wanted << ' ' << passes);
    Biometrics::setBiometricsUsing(before);
    post("update_current_biometry_status", {{"isEnabled", wanted}});
    // The list of prompts grows over the rows, so its last entry counts only while a prompt is up.
    ASSERT_EQ(authenticator.isPrompting() ? authenticator.prompts.back().reason : "", prompt);
    if (!prompt.empty()) passes ? authenticator.pass() : authenticator.fail();
    EXPECT_EQ(Biometrics::biometricsUsing(), after);
    EXPECT_EQ(answers().size(), answered ? 1 : 0);
  }
}

TEST_F(Bridge, WithholdsTheLoginFromAPageThatCameDuringThePrompt) {
  CredentialsStore::saveCredential("ada@portal.example", "s3cret");
  post("trigger_device_biometry");
  // The page is replaced while the prompt waits, so the login asked for by the old page would be
  // delivered to the new one.
  inPage("location = 'about:blank'");
  waitUntil("the page changes", [&] { return screen->webView->url() == url("about:blank"); });
  console.take();
  authenticator.pass();
  queue.advance();
  // "yes" is the passed prompt; the second line is the web view refusing to run the script on
  // about:blank.
  EXPECT_THAT(console.lines, ElementsAre("yes", HasSubstr("not in an app-bound domain")));
}

TEST_F(Bridge, OffersEveryMessageToEveryHandler) {
  console.take();
  post("get_current_biometry_status");
  // Six handlers log a line for the one message, though a single answer follows.
  EXPECT_THAT(console.take(), ElementsAre(HasSubstr("[messages]"), HasSubstr("[email]"), HasSubstr("[isEnabled]"),
                                          HasSubstr("[isDismissed]"), HasSubstr("[exists]"), HasSubstr("[isVisible]")));
  EXPECT_EQ(answers(), only(status("7", false)));

  // Posted to the print handler, the same message is neither logged nor answered.
  inPage("webkit.messageHandlers.print.postMessage({type: 'get_current_biometry_status', id: 1})");
  EXPECT_THAT(console.take(), IsEmpty());
  for (const char* report : {"logged_in_event", "eula_transition_event", "dismiss_biometry_modal_button"}) {
    post(report, {{"exists", true}});
  }
  EXPECT_EQ(answers(), nothing);
}

TEST_F(Bridge, AnswersABurstInOrderAfterRefusingWhatIsMalformed) {
  CredentialsStore::saveCredential("ada@portal.example", "s3cret");
  // None of the malformed messages may remove the login or set the dismissal, which the last two
  // checks confirm. The message with 100000 nested arrays is valid JSON and does get its answer.
  inPage(R"(
    const remove = '{"type": "remove_saved_credentials"';
    const cyclic = {type: 'remove_saved_credentials'}; cyclic.self = cyclic;
    [remove, remove + '}\0', remove + ', "a": "\ud800"}', '['.repeat(1e5), 'a'.repeat(1e7), cyclic,
     {type: 'remove_saved_credentials', at: new Date}, {type: 'update_current_dismiss_status', id: 1, isDismissed: 1}].forEach(post);
    post(`{"type": "check_apple_pay_availability", "id": "deep", "a": ${'['.repeat(1e5)}${']'.repeat(1e5)}}`);
    for (let id = 0; id < 10000; ++id) post({type: id % 2 ? 'get_current_biometry_status' : 'check_apple_pay_availability', id});
  )");
  // One answer for "deep" and 10000 for the loop. Once the first is shifted off, an answer's index
  // equals its id, which shows that the order was kept. Ids sent as numbers come back as strings,
  // under id or eventId depending on the message.
  waitInPage("answers.length === 10001");
  EXPECT_EQ(inPage("answers.shift()"), (json{{"eventId", "deep"}, {"isAvailable", false}}));
  EXPECT_EQ(inPage("answers.every((answer, id) => (answer.id ?? answer.eventId) === String(id))"), true);
  EXPECT_EQ(keychain.entries.size(), 1);
  EXPECT_FALSE(ZeltoSettings::isBiometricsDismissed());
}

}  // namespace
}  // namespace zelto
