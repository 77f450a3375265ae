/*
 * Checks how addresses are split, refused, extended and decoded, and which of them count as
 * app-bound. Each test runs a table of texts through the parser or the query functions and
 * compares the exact result.
 */
#include "platform/url.h"

#include <gmock/gmock.h>

#include "platform/domains.h"

namespace platform {
namespace {

using Part = std::optional<std::string_view>;

TEST(URL, KeepsEveryPartAsWritten) {
  const struct {
    const char* text;
    Part scheme, host, port, query, fragment;
  } cases[] = {
      {"https://user:pw@Portal.example:8443/a?b=c?d#e?f#g", "https", "Portal.example", "8443", "b=c?d", "e?f#g"},
      {"ZELTO://closeSafariModal?url=https://a.example/", "ZELTO", "closeSafariModal", {}, "url=https://a.example/"},
      {"http://[::1]:80", "http", "[::1]", "80"},
      {"wallet://", "wallet"},
      {"mailto:help@portal.example", "mailto"},
      {"blob:https://portal.example/1", "blob"},
      {"auth.portal.example/a:b"},
  };
  for (const auto& [text, scheme, host, port, query, fragment] : cases) {
    const URL url = URL::parse(text).value();
    EXPECT_EQ(std::tuple(url.scheme(), url.host(), url.port(), url.query(), url.fragment()),
              std::tuple(scheme, host, port, query, fragment))
        << text;
  }
}

TEST(URL, RefusesWhatBrowsersWouldRepair) {
  // Browsers drop tabs and line breaks and read a backslash as a slash. They would take a.example
  // as the host of the fourth text, where a stricter reader sees b.example behind the @.
  for (const char* text : {"", " javascript:a", "java\nscript:a", "https://a.example\\@b.example/",
                           "https://a\t.example/", "https://a.example:x/", "https://[::1/"}) {
    EXPECT_FALSE(URL::parse(text)) << text;
  }
}

TEST(URL, AppendsAnItemAfterTheQueryAndBeforeTheFragment) {
  // An empty query gets no "&", and a "?" behind the "#" belongs to the fragment.
  const std::pair<const char*, const char*> cases[] = {
      {"123", "123?t=1"}, {"a://b/c?", "a://b/c?t=1"}, {"a://b?t=%26#f?g", "a://b?t=%26&t=1#f?g"}, {"#f", "?t=1#f"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(URL::parse(text)->appendingQueryItem("t=1").absoluteString(), expected);
  }
}

TEST(URL, DecodesQueryItems) {
  // Items are split before they are decoded, so %26 stays inside the value "1&2=+". An item
  // without "=" has no value, "%63=" has an empty one, and broken escapes stay as written.
  EXPECT_EQ(queryItems("a=1%262=+&b&%63=&d=%zz%4&e=%41"),
            (std::vector<URLQueryItem>{{"a", "1&2=+"}, {"b"}, {"c", ""}, {"d", "%zz%4"}, {"e", "A"}}));
}

TEST(AppBoundDomains, HoldOnlyHttpsAddressesUnderTheirDomains) {
  // The entries "" and ".*" must admit nothing. Matching a dot plus the empty entry as a suffix
  // would accept the host "evil.example.", which is among the cases.
  const AppBoundDomains bound({"Portal.example", "", ".*"});
  const struct {
    const char* url;
    bool contained;
  } cases[] = {
      {"https://portal.example", true},
      {"https://APP.portal.example:8443/a\\b'c", true},
      {"http://portal.example/", false},
      {"https://notportal.example/", false},
      {"https://portal.example.evil.example/", false},
      {"https://portal.example@evil.example/", false},
      {"https://evil.example@portal.example/", false},
      {"https://evil.example%2f.portal.example/", false},
      {"https://evil.example/.portal.example", false},
      {"https://evil.example./", false},
      {"https:portal.example", false},
  };
  for (const auto& [url, contained] : cases) EXPECT_EQ(bound.contains(URL::parse(url).value()), contained) << url;
}

}  // namespace
}  // namespace platform
