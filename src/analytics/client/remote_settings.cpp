/*
 * Starts from the settings cached on disk, then fetches the server's and reports them through
 * didChange_. Both go through adopt(), which leaves the current settings alone unless the text is
 * a JSON object. Without an endpoint neither happens.
 */
#include "analytics/client/remote_settings.h"

#include "platform/files.h"

namespace zelto::analytics {
namespace {

std::filesystem::path cacheFile() { return platform::cacheDirectory() / "analytics-settings.json"; }

}  // namespace

RemoteSettings::RemoteSettings(const Configuration& configuration, std::function<void()> didChange)
    : didChange_(std::move(didChange)) {
  if (!configuration.endpoint) return;
  adopt(platform::readFile(cacheFile()).value_or(""));
  start_.start({}, [this, url = *configuration.endpoint + "/v1/projects/" + configuration.writeKey + "/settings"] {
    fetch_.emplace(platform::HTTPRequest{url}, [this](const auto& response) { didFetch(response); });
  });
}

bool RemoteSettings::adopt(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object.
  auto settings = platform::Json::parse(text, nullptr, false);
  if (!settings.is_object()) return false;
  current_ = std::move(settings);
  return true;
}

void RemoteSettings::didFetch(const platform::HTTPResponse& response) {
  fetch_.reset();
  if (!response.isSuccess() || !adopt(response.body)) return;
  // An unchanged answer costs no write, but didChange_ is called either way.
  if (platform::readFile(cacheFile()) != response.body) platform::writeFile(cacheFile(), response.body);
  didChange_();
}

}  // namespace zelto::analytics
