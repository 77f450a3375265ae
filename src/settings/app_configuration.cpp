#include "settings/app_configuration.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/bundle.h"
#include "platform/domains.h"
#include "platform/text.h"

namespace zelto {

using platform::URL;

template <class T>
std::variant<T, AppConfiguration::Error> AppConfiguration::value(std::string_view key) {
  const platform::Json* entry = platform::Bundle::objectForInfoDictionaryKey(key);
  if (!entry) return Error::missingKey;
  try {
    return entry->get<T>();
  } catch (const platform::Json::type_error&) {
    return Error::invalidValue;
  }
}

template std::variant<std::string, AppConfiguration::Error> AppConfiguration::value(std::string_view);
template std::variant<std::vector<std::string>, AppConfiguration::Error> AppConfiguration::value(std::string_view);

namespace SettingsProvider {
namespace {

template <class T>
std::optional<T> usableValue(std::string_view key) {
  auto result = AppConfiguration::value<T>(key);
  if (T* value = std::get_if<T>(&result)) return std::move(*value);
  return std::nullopt;
}

/// A start entry is a host, perhaps with a port, and perhaps followed by a path.
std::pair<std::string, std::string> splitAfterHost(const std::string& entry) {
  const std::size_t end = std::min(entry.find_first_of("/?#"), entry.size());
  return {entry.substr(0, end), entry.substr(end)};
}

std::optional<URL> startAddress(std::string_view key) {
  const auto entry = text(key);
  if (!entry) return std::nullopt;
  // Hosts arrive from the engine in lower case. A path keeps its own.
  const auto [host, rest] = splitAfterHost(*entry);
  auto url = URL::parse("https://" + platform::lowercased(host) + rest);
  // An entry written with a scheme would make that scheme the host.
  if (!url || !url->host() || url->port() == "") return std::nullopt;
  // What cannot be app-bound, such as a host that is not in ASCII, could never be loaded.
  if (!platform::AppBoundDomains({std::string(*url->host())}).contains(*url)) return std::nullopt;
  return url;
}

bool isLoopback(std::string_view host) { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

}  // namespace

std::optional<URL> baseURL() { return startAddress("API_BASE_URL"); }
std::optional<URL> baseURLTest() { return startAddress("API_BASE_URL2"); }

std::optional<std::string> writtenStartHost(std::string_view key) {
  const auto entry = text(key);
  return entry ? std::optional(splitAfterHost(*entry).first) : std::nullopt;
}

std::optional<std::string> segmentKey() { return text("SEGMENT_WRITE_KEY"); }

std::optional<std::string> endpoint(std::string_view key) {
  const auto url = URL::parse(text(key).value_or(""));
  if (!url || !url->host() || url->userInfo() || url->query() || url->fragment()) return std::nullopt;
  // Identifiers never cross a network in the clear.
  if (url->scheme() != "https" && !(url->scheme() == "http" && isLoopback(*url->host()))) return std::nullopt;
  const std::string& base = url->absoluteString();
  return base.substr(0, base.find_last_not_of('/') + 1);
}

std::optional<std::string> text(std::string_view key) { return usableValue<std::string>(key); }
std::optional<std::vector<std::string>> list(std::string_view key) {
  return usableValue<std::vector<std::string>>(key);
}

}  // namespace SettingsProvider
}  // namespace zelto
