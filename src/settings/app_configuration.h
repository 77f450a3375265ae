#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/url.h"

namespace zelto {

/// Typed reading of the information dictionary.
namespace AppConfiguration {

enum class Error { missingKey, invalidValue };

/// `T` is a text or a list of texts.
template <class T>
std::variant<T, Error> value(std::string_view key);

}  // namespace AppConfiguration

/// The configured values, read afresh each time. One that is of no use counts as missing. Hosts are lowered.
namespace SettingsProvider {

std::optional<platform::URL> baseURL();
std::optional<platform::URL> baseURLTest();
/// The host of a start address as it is written, in its own case, with its port.
std::optional<std::string> writtenStartHost(std::string_view key);
std::optional<std::string> segmentKey();
std::optional<std::string> endpoint(std::string_view key);

std::optional<std::string> text(std::string_view key);
std::optional<std::vector<std::string>> list(std::string_view key);

}  // namespace SettingsProvider

}  // namespace zelto
