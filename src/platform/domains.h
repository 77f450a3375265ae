#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/url.h"

namespace platform {

/// Whether `host` is `domain` or lies under it, label by label. Nothing lies under the empty domain.
bool isWithinDomain(std::string_view host, std::string_view domain);

/// The application's security boundary: the https addresses on a list of domains.
class AppBoundDomains {
 public:
  AppBoundDomains() = default;
  /// Entries that are no plain host names are left out.
  explicit AppBoundDomains(const std::vector<std::string>& domains);

  /// False also wherever two parsers could disagree on the address's host.
  bool contains(const URL&) const;

  const std::vector<std::string>& domains() const { return domains_; }

 private:
  std::vector<std::string> domains_;
};

}  // namespace platform
