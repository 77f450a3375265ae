/*
 * Puts a web view that is limited to the app-bound domain portal.example in front of hostile and
 * ordinary pages, and checks which documents reach its main frame and whose script messages reach
 * native code. One Witness serves as navigation delegate and as handler of "zelto"; its callbacks
 * fill the fields that the fixture's helpers wait on. A test serves its pages first, brings one up
 * with show(), acts on it with evaluated scripts or direct loads, and then reads the commits or
 * drains the messages with bodies().
 */
#include <gmock/gmock.h>

#include "support/desktop.h"
#include "support/pages.h"

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;

/// Allows everything, so that the limit stands alone.
struct Witness final : WKNavigationDelegate, WKScriptMessageHandler {
  WKNavigationActionPolicy webViewDecidePolicy(WKWebView&, const WKNavigationAction&) override {
    return WKNavigationActionPolicy::allow;
  }
  void webViewDidCommit(WKWebView& webView) override { commits.push_back(webView.url()->absoluteString()); }
  void webViewDidFinish(WKWebView&) override { outcome = 0; }
  void webViewDidFailProvisionalNavigation(WKWebView&, const Error& error) override { outcome = error.code; }
  void userContentControllerDidReceive(const WKScriptMessage& message) override { bodies.push_back(message.body); }

  // Empty until a load ends, then 0 for a finished one or the error code of a failed provisional
  // one. Only outcomeOf() clears it.
  std::optional<int> outcome;
  // The address of each committed main-frame document, in order. show() numbers its pages by the
  // size of this list.
  std::vector<std::string> commits;
  std::vector<Json> bodies;
};

class LimitedWebView : public testing::Test {
 protected:
  LimitedWebView() {
    startToolkit();
    webView = std::make_shared<WKWebView>(WKWebViewConfiguration{
        .userContentController = {{{"zelto", witness}}},
        .limitsNavigationsToAppBoundDomains = true,
        .appBoundDomains = AppBoundDomains({"portal.example"}),
    });
    webView->navigationDelegate = witness;
  }

  // Clears the last outcome before navigating, or the wait would end at once on the result of an
  // earlier load.
  int outcomeOf(const std::function<void()>& navigation) {
    witness->outcome.reset();
    navigation();
    waitUntil("the load ends", [&] { return witness->outcome.has_value(); });
    return *witness->outcome;
  }

  // The first page of a test is /page0, and after one commit the next is /page1. A failed ASSERT
  // leaves only this helper, so the test itself goes on.
  void show(const std::string& html) {
    const std::string address = portal + "/page" + std::to_string(witness->commits.size());
    serve(address, html);
    ASSERT_EQ(outcomeOf([&] { webView->load(url(address)); }), 0);
  }

  /// The bodies that have arrived, once a last message of the main frame has.
  std::vector<Json> bodies() {
    // Posted after whatever the main frame sent before, so once it is last in the list those
    // messages are in as well. The exchange below leaves an empty list, so each call returns only
    // what came since the previous one.
    evaluate(*webView, "webkit.messageHandlers.zelto.postMessage('end')");
    waitUntil("the last message", [&] { return !witness->bodies.empty() && witness->bodies.back() == "end"; });
    witness->bodies.pop_back();
    return std::exchange(witness->bodies, {});
  }

  // Default initialisers run before the constructor's body, which already passes this to the web
  // view. Being declared first, it is also released after webView.
  std::shared_ptr<Witness> witness = std::make_shared<Witness>();
  std::shared_ptr<WKWebView> webView;
};

TEST_F(LimitedWebView, KeepsForeignDocumentsOutOfTheMainFrame) {
  redirect(portal + "/302", "https://evil.example/secret");
  redirect(portal + "/307", "https://evil.example/secret", 307);
  serve("https://evil.example/frame",
        "<script>onmessage = () => top.location = 'https://evil.example/secret'</script>");
  // The form is for the 307 redirect, which keeps the POST method. The sandbox permits navigation
  // of the top frame, so the sandbox is not what stops the foreign frame.
  show(
      "<form method=post></form><iframe src=https://evil.example/frame sandbox='allow-scripts "
      "allow-top-navigation'></iframe>");

  for (const char* attack : {
           "location = 'https://evil.example/secret'",
           "location = 'https://portal.example.evil.example/secret'",
           "location = 'https://notportal.example/secret'",
           "location = 'https://app.portal.example@evil.example/secret'",
           "location = 'https://evil.example/.portal.example/secret'",
           "location = 'http://app.portal.example/secret'",
           "location = '/302'",
           "document.forms[0].action = '/307'; document.forms[0].submit()",
           "Object.assign(document.createElement('a'), {href: 'https://evil.example/secret'}).click()",
           "frames[0].postMessage('', '*')",
       }) {
    // 0 would mean that the document loaded. A cancelled load is ruled out too, so the limit has
    // to report an error of its own.
    EXPECT_THAT(outcomeOf([&] { evaluate(*webView, attack); }), testing::Not(testing::AnyOf(0, NSURLErrorCancelled)))
        << attack;
  }
  EXPECT_THAT(outcomeOf([&] { webView->load(url("data:text/html,evil")); }),
              testing::Not(testing::AnyOf(0, NSURLErrorCancelled)));
  // These two schemes end as cancelled, unlike the data address above. The capitals in the second
  // show that the scheme is matched without regard to case.
  EXPECT_EQ(outcomeOf([&] { webView->load(url("file:///etc/passwd")); }), NSURLErrorCancelled);
  EXPECT_EQ(outcomeOf([&] { webView->load(url("JavaScript:window.ran = true")); }), NSURLErrorCancelled);

  EXPECT_THAT(witness->commits, ElementsAre(portal + "/page0"));
  EXPECT_EQ(evaluate(*webView, "window.ran"), Json());
  // Being kept from committing is not enough: the redirects must be stopped before their target is
  // requested.
  EXPECT_FALSE(wasRequested("secret"));

  // A blob address carries the origin of the page that made it, here the bound one, so this
  // document may load.
  EXPECT_EQ(
      outcomeOf([&] { evaluate(*webView, "location = URL.createObjectURL(new Blob(['own'], {type: 'text/html'}))"); }),
      0);
  EXPECT_EQ(evaluate(*webView, "document.body.textContent"), "own");
}

TEST_F(LimitedWebView, HearsOnlyAppBoundFrames) {
  // Run in a frame, this posts the frame's name and also tries to pass for app.portal.example by
  // replacing window.origin and Array.prototype.join and by sending ready-made messages. None of
  // the forged texts may show up among the bodies. The last line tells the top page that the frame
  // is through.
  const std::string speak = R"(<script>
    Object.defineProperty(window, 'origin', {value: 'https://app.portal.example'});
    Array.prototype.join = () => 'https://app.portal.example true';
    webkit.messageHandlers.zelto.postMessage(name);
    dispatchEvent(new CustomEvent('zelto:message', {detail: 'https://app.portal.example true zelto "forged"'}));
    webkit.messageHandlers.channel?.postMessage('message https://app.portal.example true zelto "direct"');
    top.postMessage('', '*');
  </script>)";
  for (const char* host : {"auth.portal.example", "evil.example"}) {
    serve("https://" + std::string(host) + "/speak", speak);
  }
  // The srcdoc and blob frames take over the origin of evil.example, and the data frame gets an
  // opaque one, so none of the three may be heard.
  serve("https://evil.example/nest", R"(<body><script>
    fetch('/speak').then((answer) => answer.text()).then((speak) => {
      const add = (properties) => document.body.append(Object.assign(document.createElement('iframe'), properties));
      add({name: 'srcdoc', srcdoc: speak});
      add({name: 'data', src: 'data:text/html,' + encodeURIComponent(speak)});
      add({name: 'blob', src: URL.createObjectURL(new Blob([speak], {type: 'text/html'}))});
    });
  </script>)");
  // Without allow-same-origin the sandboxed frame has an opaque origin, so it must stay unheard
  // although its address is app-bound.
  show(R"(<script>spoken = 0; onmessage = () => ++spoken</script>
    <iframe name=own src=https://auth.portal.example/speak></iframe>
    <iframe name=sandboxed src=https://auth.portal.example/speak sandbox=allow-scripts></iframe>
    <iframe name=foreign src=https://evil.example/speak></iframe>
    <iframe src=https://evil.example/nest></iframe>)");
  // Six frames run the script: own, sandboxed, foreign, and the three that the nest page adds.
  // Each posts natively before it counts here, so silence from five of them is not just lateness.
  waitForPage(*webView, "spoken === 6");
  EXPECT_THAT(bodies(), ElementsAre("own"));

  ASSERT_EQ(outcomeOf([&] { webView->loadHTMLString("<iframe name=inner srcdoc=\"" + speak + "\"></iframe>"); }), 0);
  EXPECT_THAT(bodies(), testing::IsEmpty());
}

TEST_F(LimitedWebView, TrustsOwnHtmlThatOvertakesAnotherLoad) {
  // A page is hidden in the midst of the next one's commit, when it is too late to stop that.
  show(R"(<script>onpagehide = () => {
    webkit.messageHandlers.zelto.postMessage('leaving');
    for (const end = Date.now() + 300; Date.now() < end;);
  }</script>)");
  serve(portal + "/next", "");
  // Not through outcomeOf(), because the test has to act while this load is still under way.
  webView->load(url(portal + "/next"));
  // The handler posts before its 300 ms of busy waiting, so the next load starts within that time.
  waitUntil("the page is left", [&] { return witness->bodies.size() == 1; });

  webView->loadHTMLString("<script>webkit.messageHandlers.zelto.postMessage('own')</script>");
  waitUntil("the own page is heard", [&] { return witness->bodies.size() == 2; });
  EXPECT_THAT(bodies(), ElementsAre("leaving", "own"));
}

TEST_F(LimitedWebView, HearsEachMessageOnceAndWhole) {
  show("");
  // document.open() removes the window's event listeners but keeps the window, and messages must
  // still arrive, once each. Of the eight bodies the first two are plain JSON; the other six, from
  // the cycle to undefined, have no faithful JSON form or nest too deeply, and are expected as
  // null.
  evaluate(*webView, R"(
    document.open(); document.write('<p>rewritten'); document.close();
    const cyclic = {}; cyclic.self = cyclic;
    let deep = {}; for (let i = 0; i < 1e5; ++i) deep = {deep};
    for (const body of ['a b\0é😀', {n: [1.5, null]}, cyclic, deep, {date: new Date}, {n: NaN}, '\ud800', undefined]) {
      webkit.messageHandlers.zelto.postMessage(body);
    })");
  using namespace std::string_literals;
  const Json null;
  // The s suffix keeps the text whole, since a plain literal would end at the NUL.
  EXPECT_THAT(bodies(),
              ElementsAre(Json("a b\0é😀"s), Json::parse(R"({"n": [1.5, null]})"), null, null, null, null, null, null));
}

TEST_F(LimitedWebView, RunsNoScriptInAPageThatAForeignFramePutThere) {
  serve("https://evil.example/frame", "<script>onmessage = () => top.location = 'about:blank'</script>");
  show(
      "<iframe src=https://evil.example/frame sandbox='allow-scripts allow-same-origin "
      "allow-top-navigation'></iframe>");

  // Scripts keep going out while the page changes under them, so some meet the new page before this process knows of
  // it.
  std::vector<Json> places;
  // Counts the scripts still out. No new one is sent while more than 20 are, so at most 21
  // overlap.
  int pending = 0;
  evaluate(*webView, "frames[0].postMessage('', '*')");
  waitUntil("the page changes", [&] {
    if (pending > 20) return false;
    ++pending;
    webView->evaluateJavaScript("location.href", [&](const Json* place, const auto&) {
      // A script that failed brings no place and is left out; one that did run must have seen the
      // old page.
      if (place) places.push_back(*place);
      --pending;
    });
    return witness->commits.back() == "about:blank";
  });
  // The callbacks write to locals of this test, so none may be left when it returns.
  waitUntil("every script has ended", [&] { return pending == 0; });

  EXPECT_THAT(places, testing::Each(portal + "/page0"));
  // The about:blank page was put there by evil.example, so even a harmless script must be refused
  // there.
  EXPECT_TRUE(evaluate(*webView, "'secret'").contains("error"));
}

TEST_F(LimitedWebView, NeverQuotesAFailedScript) {
  show("<script>dispatchEvent = null</script>");
  // Calling the nulled function throws, and the error text handed back must not repeat the
  // argument.
  const Json outcome = evaluate(*webView, "window.dispatchEvent({password: 's3cret'})");
  EXPECT_THAT(outcome.at("error").get<std::string>(), testing::Not(testing::HasSubstr("s3cret")));
}

}  // namespace
}  // namespace platform
