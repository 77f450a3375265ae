/*
 * Checks what the screen decides for a navigation and what else that decision sets off. The tables
 * hand made-up actions to the delegate and reduce the policy and its side effects to a short text
 * such as "cancel bank"; the later tests load pages and watch the overlay, the bank sheet and
 * events in the portal page. Configuration and served pages have to be in place before the launch.
 * Timed work runs when the queue is advanced, while page loads take real time and need waitUntil.
 */
#include "navigation/auth_redirect_handlers.h"
#include "navigation/bank_sheet.h"
#include "support/configuration.h"
#include "support/screen.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using namespace test;
using Type = platform::WKNavigationType;

WKNavigationAction click(std::string_view address) {
  return {platform::URL::parse(address), Type::linkActivated, true, true, false, 1};
}
WKNavigationAction script(std::string_view address) { return {platform::URL::parse(address)}; }
// Changes one field of a copy, named by a member pointer, so a row shows exactly how it differs
// from a plain click or script.
WKNavigationAction with(WKNavigationAction action, auto member, auto value) {
  action.*member = value;
  return action;
}

struct Case {
  WKNavigationAction action;
  /// The decision and every effect that it had.
  std::string outcome;
};

class Decisions : public Screen {
 protected:
  std::string outcomeOf(WKWebView& deciding, const WKNavigationAction& action) {
    // Taken before the decision, so that an overlay which was already open does not count as an
    // effect of this action.
    const bool hadOverlay = !screen->overlayWebView.expired();
    const auto policy = static_cast<platform::WKNavigationDelegate&>(*screen).webViewDecidePolicy(deciding, action);
    // Relies on the enum's values: cancel is 0, allow 1 and download 2; at() throws for another
    // one.
    std::string outcome = std::array{"cancel", "allow", "download"}.at(static_cast<std::size_t>(policy));

    if (const auto sheet = screen->presentedViewController()) {
      // The bank sheet and the browser are both presented controllers, so the type tells them
      // apart. Dismissing it leaves the next row a screen without a sheet.
      outcome += std::dynamic_pointer_cast<AdditionalWebViewController>(sheet) ? " bank" : " browser";
      sheet->dismiss(false);
    }
    for (const std::string& opened : std::exchange(opener.opened, {})) {
      // The action's own address shows as "system" and a different one is appended, so a row with
      // plain "system" also proves which address was opened. An action that opens something
      // therefore needs a URL.
      outcome += opened == action.url->absoluteString() ? " system" : " system:" + opened;
    }
    if (!hadOverlay && !screen->overlayWebView.expired()) outcome += " overlay";
    // Runs delayed work before the next row; an address opened during this second would appear in
    // the next outcome.
    queue.advance(1s);
    return outcome;
  }

  void expect(WKWebView& deciding, const std::vector<Case>& cases) {
    for (const auto& [action, outcome] : cases) {
      // The message is cut to 200 characters because one address in the tables has more than a
      // million.
      EXPECT_EQ(outcomeOf(deciding, action), outcome)
          << (action.url ? action.url->absoluteString().substr(0, 200) : "no URL");
    }
  }

  // The id_token sits in the value of state behind an encoded ampersand, and the address is still
  // taken as a login step, so the names are looked for in the fragment's text and not as separate
  // parameters.
  const std::string token = "#access_token=&scope&expires_in=1&token_type=Bearer&state=a%26id_token=b";
};

TEST_F(Decisions, InTheMainView) {
  launchOn("");
  const auto download = &WKNavigationAction::shouldPerformDownload;
  expect(*screen->webView,
         {
             // Banks come first, from any frame, and only the listed ones.
             {click("https://bank.example/pay"), "cancel bank"},
             {script("https://login.savings.example/" + token), "cancel bank"},
             {with(click("https://bank.example/terms.pdf"), download, true), "cancel bank"},
             {click("https://bank.example.evil.example/"), "cancel browser"},
             {click("https://notbank.example/"), "cancel browser"},
             {click("https://bank.example@evil.example/"), "cancel browser"},
             // Foreign schemes and the two host lists.
             {script("maps://place/1"), "cancel system"},
             {script("HTTPS://app.portal.example/"), "cancel system"},
             {script("maps://charts.example/"), "cancel system"},
             {script("unhandled://place/1"), "cancel"},
             {script("https://WWW.charts.example/" + token), "cancel browser"},
             {script("https://other.charts.example/"), "allow"},
             {script("https://apps.vendor.example/app"), "cancel system"},
             // Schemes.
             {click("about:blank"), "allow"},
             {click("ABOUT:blank"), "cancel"},
             {click("otpauth://totp/a?secret=b"), "cancel system"},
             {click("blob:https://app.portal.example/1"), "allow"},
             {click("wallet://"), "cancel system"},
             {click("wallet://card"), "cancel system"},
             {click("mailto:a@b.example"), "cancel system"},
             {click("tel:123"), "cancel system"},
             {click("TEL:123"), "cancel"},
             {click("file:///etc/passwd"), "cancel"},
             {click(""), "cancel"},
             // Downloads.
             {with(click(portal + "/report.pdf"), download, true), "download"},
             {with(click("data:text/plain,a"), download, true), "download"},
             // Steps of a login.
             {click("https://idp.example/" + token), "allow"},
             {click(WebViewHttpsAuthDecisionHandler::testUrl()), "allow"},
             {click("https://idp.example/#access_token&scope&expires_in&token_type&state&ID_TOKEN"), "cancel browser"},
             {click("https://idp.example/?" + token.substr(1)), "cancel browser"},
             {click("https://my-auth2.eu.portal.example/mfa"), "allow"},
             {click(WebViewMfaRedirectDecisionHandler::testUrl()), "allow"},
             {click("https://auth.portal.example"), "cancel browser"},
             {click("https://auth.portal.example:8443/"), "cancel browser"},
             {click("https://auth.notportal.example/"), "cancel browser"},
             {click("https://auth@www.portal.example/"), "cancel browser"},
             {click("https://evil.example/?next=auth.portal.example/"), "cancel browser"},
             {click("https://evil.example/" + std::string(1'000'000, 'a') + "#" + std::string(100'000, '&')),
              "cancel browser"},
             // The portal's own hosts.
             {click(portal + "/account"), "allow"},
             {click("https://alt.portal.example/"), "allow"},
             {click("https://portal.example/"), "allow"},
             {click("https://ortal.example/"), "cancel browser"},
             {click("https://example/"), "cancel browser"},
             {click("https://www.app.portal.example/"), "cancel browser"},
             // Scripts may load any host into a frame.
             {script("https://frame.example/"), "allow"},
             {with(script("https://frame.example/"), &WKNavigationAction::navigationType, Type::reload), "allow"},
             {with(script("https://frame.example/"), &WKNavigationAction::navigationType, Type::formSubmitted),
              "cancel browser"},
             {with(script("https://frame.example/"), &WKNavigationAction::hasTargetFrame, false), "cancel browser"},
             {with(script("https://frame.example/"), &WKNavigationAction::syntheticClickType, 1), "cancel browser"},
             // The page's requests.
             {click("zelto://openExternalLinkInSafari?url=https://outside.example/"), "cancel browser"},
             {click("zelto://openExternalLinkInSafari?url=file:///etc/passwd"), "cancel"},
             {click("zelto://openexternallink?url=https://outside.example/"), "cancel system"},
             {click("zelto://openExternalLink?url="), "cancel system"},
             {click("zelto://openExternalLink?curl=https://outside.example/"), "cancel overlay"},
         });
  // A refused opening adds nothing to the outcome, so this line is the sign that it was tried.
  EXPECT_THAT(console.lines, testing::Contains("Can't open url: unhandled://place/1"));
}

TEST_F(Decisions, InTheOverlay) {
  launchOn("");
  outcomeOf(*screen->webView, click("zelto://openExternalLink?url=https://outside.example/"));
  const auto overlay = screen->overlayWebView.lock();
  // An overlay without a page is treated differently, as the bank sheet test shows, so the
  // decisions wait until it has an address.
  waitUntil("the overlay shows a page", [&] { return overlay->url().has_value(); });

  // Unlike in the main view, a link to the portal leaves for the browser, a download is not
  // started and openExternalLinkInSafari goes to the system as it stands. A click in an inner
  // frame or a form submission stays in the overlay.
  expect(*overlay,
         {
             {click("https://bank.example/"), "cancel bank"},
             {click("https://auth.portal.example/"), "allow"},
             {click(portal + "/"), "cancel browser"},
             {with(click("https://outside.example/a.pdf"), &WKNavigationAction::shouldPerformDownload, true),
              "cancel browser"},
             {click("mailto:a@b.example"), "cancel system"},
             {click("zelto://openExternalLinkInSafari?url=https://a.example/"), "cancel system"},
             {with(click("https://a.example/"), &WKNavigationAction::sourceFrameIsMain, false), "allow"},
             {with(click("https://a.example/"), &WKNavigationAction::navigationType, Type::formSubmitted), "allow"},
         });
  EXPECT_EQ(screen->overlayWebView.lock(), overlay);

  inPage("addEventListener('updateSubsystemURL', (event) => window.address = event.detail.url)");
  // Read before the call, because outcomeOf advances the queue by a second after the decision has
  // set the timestamp.
  const std::string now = std::to_string(std::chrono::system_clock::to_time_t(queue.now()));
  // The value starts after the first url= and is passed on without decoding, so quote, backslash
  // and line break must reach the page intact. It already has a question mark, so the timestamp is
  // joined with & and goes before the fragment.
  EXPECT_EQ(outcomeOf(*overlay, script("zelto://closeSafariModal?url=/a'\\\n?url=%27#f")), "cancel");
  EXPECT_EQ(inPage("address"), "/a'\\\n?url=%27&timestamp=" + now + "#f");
  EXPECT_TRUE(screen->overlayWebView.expired());
}

TEST_F(Decisions, NothingIsABankOrAnAuthenticationHostUnlessConfigured) {
  configure({{"PORTAL_DOMAIN", nullptr}, {"BANK_DOMAINS", {""}}});
  launchOn("");
  // The hosts end in a dot, because a suffix made of a dot and a missing domain would match them.
  expect(*screen->webView, {{click("https://bank.example./"), "cancel browser"},
                            {click("https://auth.portal.example./"), "cancel browser"}});
}

// The engine gives hosts in lower case.
TEST_F(Decisions, ConfiguredHostsMatchWhateverTheirCase) {
  configure({{"API_BASE_URL", "App.Portal.Example/Home"},
             {"API_BASE_URL2", "ALT.portal.example"},
             {"PORTAL_DOMAIN", "Portal.Example"},
             {"BANK_DOMAINS", {"Bank.example"}},
             {"INTERNAL_SAFARI_ORIGINS", {"Charts.Example", "www.charts.example"}},
             {"EXTERNAL_SAFARI_ORIGINS", {"apps.vendor.example", "VENDOR.example"}}});
  serve(portal + "/Home", "");
  launch();
  waitForFinish();
  // The host's case does not matter, but that of the path must survive.
  EXPECT_EQ(screen->webView->url(), url(portal + "/Home"));
  expect(*screen->webView, {
                               {click("https://bank.example/pay"), "cancel bank"},
                               {script("https://charts.example/"), "cancel browser"},
                               {click("https://vendor.example/"), "cancel system"},
                               {click(portal + "/account"), "allow"},
                               {click("https://alt.portal.example/"), "allow"},
                               {click("https://auth.portal.example/"), "allow"},
                           });
}

TEST_F(Decisions, AnOverlayThatWillShowNothingGoesAway) {
  redirect("https://outside.example/to-mail", "otpauth://totp/a");
  serve("https://outside.example/file", "", {{"Content-Disposition", "attachment"}});
  launchOn("<script>state = 'kept'</script>");
  for (const std::string target :
       {"https://outside.example/file", "https://vendor.example/", "https://outside.example/to-mail",
        "file:///etc/passwd", "/etc/passwd", "about:blank", "javascript:document.write('ran')"}) {
    outcomeOf(*screen->webView, click("zelto://openExternalLink?url=" + target));
    waitUntil("no overlay for " + target, [&] {
      // The load takes real time and timed work needs the queue, so the wait moves both.
      queue.advance(100ms);
      return screen->overlayWebView.expired();
    });
    EXPECT_TRUE(screen->loadingView->isHidden()) << target;
  }
  // The start page was neither reloaded nor overwritten, not even by the javascript: address.
  EXPECT_EQ(inPage("state"), "kept");
}

// A load that gets no answer fails as any other does: with the connection problem and the retry of the start address.
TEST_F(Decisions, AnOverlayWhoseServerNeverAnswersGoesAwayAfterAMinute) {
  const std::string silent = "https://outside.example/silent";
  desktop("web.hold", silent);
  launchOn("");
  inPage("window.before = 'the retry'");
  outcomeOf(*screen->webView, click("zelto://openExternalLink?url=" + silent));
  // Without this wait the clock could pass the limit before the load has begun.
  waitUntil("the request", [&] { return wasRequested(silent); });
  // outcomeOf has already advanced one second, so this makes 59 s, just inside the minute.
  queue.advance(58s);
  EXPECT_FALSE(screen->overlayWebView.expired());
  waitUntil("no overlay", [&] {
    queue.advance(100ms);
    return screen->overlayWebView.expired();
  });
  EXPECT_FALSE(screen->loadingView->isHidden());
  queue.advance(6s);
  // A freshly loaded page lacks the marker, so null shows that the start address was loaded again.
  waitUntil("the start page again", [&] { return inPage("window.before").is_null(); });
  desktop("web.release", silent);
}

TEST_F(Decisions, TheBankSheetTakesOnlyATrueReturnToThePortal) {
  launchOn(
      "<script>returns = []; addEventListener('updateSubsystemURL', (event) => "
      "returns.push(event.detail.url))</script>");
  // Opened by an overlay that has no page, it reports to the portal.
  inPage("location = 'zelto://openExternalLink?url=https://bank.example/'");
  waitUntil("the bank sheet", [&] { return screen->presentedViewController() != nullptr; });
  EXPECT_TRUE(screen->overlayWebView.expired());
  const auto sheet = std::dynamic_pointer_cast<AdditionalWebViewController>(screen->presentedViewController());
  const auto navigate = [&](const std::string& address) {
    // The sheet lets the page go on even on a true return; the effects show in the portal page and
    // in what is presented.
    EXPECT_EQ(sheet->webViewDecidePolicy(*screen->webView, script(address)), WKNavigationActionPolicy::allow);
  };

  // The near misses are a plain http scheme, another subdomain, a longer host, a missing dot and a
  // portal name that is just user information.
  for (const char* lookAlike :
       {"http://app.portal.example/", "https://www.portal.example/", "https://app.portal.example.evil.example/",
        "https://appportal.example/", "https://app.portal.example@evil.example/"}) {
    navigate(lookAlike);
  }
  EXPECT_EQ(inPage("returns.length"), 0);
  EXPECT_EQ(screen->presentedViewController(), sheet);

  // The name needs an equals sign and its exact case. Of two values the first is stored,
  // percent-decoded but with its plus sign kept: %27%5C%0A%22+ becomes quote, backslash, line
  // break, double quote, plus. The row that stores nothing comes first, while session storage has
  // no entry yet.
  const std::pair<std::string, nlohmann::json> queries[] = {
      {"paymentInitiationId&paymentinitiationid=1", nullptr},
      {"paymentInitiationId=", R"({"paymentInitiationId":""})"},
      {"a=1&paymentInitiationId=%27%5C%0A%22+&paymentInitiationId=2", R"({"paymentInitiationId":"'\\\n\"+"})"},
  };
  for (const auto& [query, stored] : queries) {
    navigate("https://app2.portal.example/back?" + query);
    EXPECT_EQ(inPage("sessionStorage.getItem('paymentResponsData')"), stored);
    EXPECT_EQ(inPage("returns.pop()"), "https://app2.portal.example/back?" + query + "&timestamp=1800000000");
  }
  EXPECT_FALSE(screen->presentedViewController());
  EXPECT_THAT(console.lines, testing::ElementsAre("Success.", "Success.", "Success."));
}

}  // namespace
}  // namespace zelto
