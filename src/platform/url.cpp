/*
 * Splits an address into ranges over one kept copy of its text, and decodes queries. parse walks
 * from left to right, each part starting where the last one ended, and parseAuthority divides the
 * authority further. The accessors cut views out of text_, so a view must not outlive its URL.
 * Changed addresses are built as new text and parsed again, which keeps ranges and text in step.
 */
#include "platform/url.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace platform {
namespace {

constexpr auto none = std::string_view::npos;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isScheme(std::string_view text) {
  const auto belongs = [](char c) { return isLetter(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && isLetter(text.front()) && std::ranges::all_of(text, belongs);
}

// Browsers drop blanks and control characters, and read a backslash as a slash. In a scheme or an authority that would
// take the engine somewhere else than the address seems to say.
bool needsRepair(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '\\'; });
}

}  // namespace

std::optional<URL> URL::parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto nextOf = [text](std::string_view delimiters, std::size_t from) {
    return std::min(text.find_first_of(delimiters, from), text.size());
  };

  URL url;
  url.text_ = text;
  std::size_t at = 0;
  // A colon ends a scheme only if it comes before any slash, question mark or hash: `a:b` has the
  // scheme a, `/a:b` is all path, and `1a:b` is refused.
  if (const auto colon = nextOf(":/?#", 0); text.substr(colon).starts_with(':')) {
    if (!isScheme(text.substr(0, colon))) return std::nullopt;
    url.scheme_ = Range{0, colon};
    at = colon + 1;
  }
  if (text.substr(at).starts_with("//")) {
    const Range authority{at + 2, nextOf("/?#", at + 2)};
    if (!url.parseAuthority(authority)) return std::nullopt;
    at = authority.end;
  }
  url.path_ = {at, nextOf("?#", at)};
  at = url.path_.end;
  if (text.substr(at).starts_with('?')) {
    url.query_ = Range{at + 1, nextOf("#", at)};
    at = url.query_->end;
  }
  if (at < text.size()) url.fragment_ = Range{at + 1, text.size()};
  return url;
}

bool URL::parseAuthority(Range authority) {
  const std::string_view text = *part(authority);
  if (needsRepair(text)) return false;

  Range host = authority;
  if (const auto at = text.rfind('@'); at != none) {
    userInfo_ = Range{authority.begin, authority.begin + at};
    host.begin = userInfo_->end + 1;
  }
  // The colons of an IPv6 address stand in brackets.
  const std::string_view hostAndPort = *part(host);
  // In `[::1]:80` the search for the port starts at the closing bracket, 4, and finds the colon at
  // 5. Without a bracket it starts at 0, so `a:1:2` fails on the port `1:2`.
  const auto bracket = hostAndPort.starts_with('[') ? hostAndPort.find(']') : 0;
  if (bracket == none) return false;
  if (const auto colon = hostAndPort.find(':', bracket); colon != none) {
    host.end = host.begin + colon;
    port_ = Range{host.end + 1, authority.end};
    if (!std::ranges::all_of(*port(), isDigit)) return false;
  }
  if (host.begin < host.end) host_ = host;
  return true;
}

std::optional<std::string_view> URL::part(std::optional<Range> range) const {
  if (!range) return std::nullopt;
  return std::string_view(text_).substr(range->begin, range->end - range->begin);
}

bool URL::isWebAddress() const {
  const std::string lowered = lowercased(scheme().value_or(""));
  return lowered == "http" || lowered == "https";
}

std::optional<URL> URL::withScheme(std::string_view scheme) const {
  return parse(std::string(scheme) + ':' + text_.substr(scheme_ ? scheme_->end + 1 : 0));
}

URL URL::appendingQueryItem(std::string_view item) const {
  // The item goes in before any fragment: `/a#f` with `k=1` becomes `/a?k=1#f`. After an empty
  // query, as in `/a?`, no separator is needed.
  const char* separator = !query_ ? "?" : query()->empty() ? "" : "&";
  std::string text = text_;
  text.insert(query_.value_or(path_).end, separator + std::string(item));
  return *parse(text);
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char* digits = text.data() + at + 1;
    unsigned char byte = 0;
    // Both digits must be read: in `%4G` the conversion stops after the 4, so the percent sign is
    // copied as it is.
    if (text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

std::vector<URLQueryItem> queryItems(std::string_view query) {
  std::vector<URLQueryItem> items;
  while (!query.empty()) {
    // Items are split before they are decoded, so an escaped `%26` stays inside its value. `a&&b`
    // gives three items, the middle one with an empty name.
    const std::string_view item = query.substr(0, query.find('&'));
    const auto equals = item.find('=');
    items.push_back({percentDecoded(item.substr(0, equals))});
    if (equals != none) items.back().value = percentDecoded(item.substr(equals + 1));
    query.remove_prefix(std::min(item.size() + 1, query.size()));
  }
  return items;
}

}  // namespace platform
