/*
 * Feeds made-up configurations to the settings and checks what they derive: allowed origins,
 * app-bound domains, event endpoints and whether analytics runs. Each test calls configure()
 * before it reads anything, since the settings are reached through static functions.
 */
#include "settings/settings.h"

#include <gmock/gmock.h>

#include "settings/app_configuration.h"
#include "support/configuration.h"

namespace zelto {
namespace {

using testing::ElementsAre;

TEST(Settings, DeriveOriginsAndTheBoundaryFromTheHosts) {
  // The start address keeps its path as an origin but adds only its host, start.example, to the
  // domains.
  test::configure({{"API_BASE_URL", "start.example/home"}, {"APP_BOUND_DOMAINS", {"cdn.example"}}});
  EXPECT_THAT(Settings::allowedOrigins(), ElementsAre("https://start.example/home", "https://alt.portal.example"));
  EXPECT_THAT(Settings::appBoundDomains().domains(),
              ElementsAre("cdn.example", "portal.example", "start.example", "alt.portal.example"));
}

TEST(AppConfiguration, TellsAMissingKeyFromAnInvalidValue) {
  test::configure({{"API_BASE_URL2", 5}});
  using AppConfiguration::Error;
  EXPECT_EQ(std::get<1>(AppConfiguration::value<std::string>("API_BASE_URL3")), Error::missingKey);
  EXPECT_EQ(std::get<1>(AppConfiguration::value<std::string>("API_BASE_URL2")), Error::invalidValue);
  // With no API_BASE_URL configured, the default origin applies.
  EXPECT_THAT(Settings::allowedOrigins(), ElementsAre("https://app.portal.example"));
}

TEST(SettingsProvider, TakesOnlyEndpointsThatKeepEventsPrivate) {
  // Plain http passes only for the loopback host itself, not for a longer name that begins with it
  // or for user info before an @. A trailing slash is dropped.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://events.example/in/", "https://events.example/in"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://events.example", std::nullopt},
      {"http://127.0.0.1.evil.example", std::nullopt},
      {"http://localhost@evil.example", std::nullopt},
      {"https://events.example/?query", std::nullopt},
      {"events.example", std::nullopt},
  };
  nlohmann::json info;
  // Each address is its own key, so endpoint() can look it up by the same text.
  for (const auto& [written, base] : cases) info[written] = written;
  test::configure(info);
  for (const auto& [written, base] : cases) EXPECT_EQ(SettingsProvider::endpoint(written), base) << written;
}

struct StartHostCase {
  const char* host;
  bool usable, analytics;
};
void PrintTo(const StartHostCase& tested, std::ostream* out) { *out << "host=" << tested.host; }

class StartHost : public testing::TestWithParam<StartHostCase> {};

TEST_P(StartHost, DecidesTheStartAddressAndAnalytics) {
  test::configure({{"API_BASE_URL", GetParam().host}});
  EXPECT_EQ(Settings::rootUrl().has_value(), GetParam().usable);
  EXPECT_EQ(Settings::allowedOrigins().empty(), !GetParam().usable);
  EXPECT_EQ(Settings::isSegmentEnabled(), GetParam().analytics);
}

// The first two hosts turn analytics off, while "APPD.example/appd" leaves it on: neither its
// capitals nor its path count. The last three are no plain host, so they give no start address,
// yet analytics stays on.
constexpr StartHostCase startHosts[] = {
    {"myappd1.example", true, false},  {"appq.example", true, false},
    {"APPD.example/appd", true, true}, {"", false, true},
    {"user@app.example", false, true}, {"https://app.example", false, true},
};
INSTANTIATE_TEST_SUITE_P(Settings, StartHost, testing::ValuesIn(startHosts));

}  // namespace
}  // namespace zelto
