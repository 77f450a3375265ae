#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct URLQueryItem {
  std::string name;
  std::optional<std::string> value;

  bool operator==(const URLQueryItem&) const = default;
};

/// An address, absolute or relative, kept exactly as written: nothing is lowered, escaped or resolved.
class URL {
 public:
  /// No value for the empty text, and for a scheme or authority that browsers would repair rather than take as it is.
  static std::optional<URL> parse(std::string_view text);

  const std::string& absoluteString() const { return text_; }
  std::optional<std::string_view> scheme() const { return part(scheme_); }
  std::optional<std::string_view> userInfo() const { return part(userInfo_); }
  /// An empty host counts as none.
  std::optional<std::string_view> host() const { return part(host_); }
  std::optional<std::string_view> port() const { return part(port_); }
  std::string_view path() const { return *part(path_); }
  std::optional<std::string_view> query() const { return part(query_); }
  std::optional<std::string_view> fragment() const { return part(fragment_); }

  /// Whether the scheme is http or https, in any case.
  bool isWebAddress() const;

  std::optional<URL> withScheme(std::string_view scheme) const;
  /// The same address with `item`, already escaped, after its own query items.
  URL appendingQueryItem(std::string_view item) const;

  bool operator==(const URL& other) const { return text_ == other.text_; }

 private:
  struct Range {
    std::size_t begin = 0, end = 0;
  };

  URL() = default;
  bool parseAuthority(Range authority);
  std::optional<std::string_view> part(std::optional<Range>) const;

  std::string text_;
  std::optional<Range> scheme_, userInfo_, host_, port_, query_, fragment_;
  Range path_;
};

/// Resolves the percent escapes; a malformed one stays as it is.
std::string percentDecoded(std::string_view text);

/// Splits `name=value&…` into its items, percent-decoded.
std::vector<URLQueryItem> queryItems(std::string_view query);

}  // namespace platform
