/*
 * Decides whether an address lies on a list of domains, comparing lowercased hosts from the right.
 */
#include "platform/domains.h"

#include <algorithm>

#include "platform/text.h"

namespace platform {
namespace {

bool isPlainHost(std::string_view host) {
  // Capitals fail too, so callers lowercase first.
  return !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-_") == std::string_view::npos;
}

}  // namespace

bool isWithinDomain(std::string_view host, std::string_view domain) {
  if (domain.empty() || !host.ends_with(domain)) return false;
  // For "pay.shop.test" under "shop.test" this leaves "pay.", which passes; "myshop.test" leaves
  // "my", which does not.
  host.remove_suffix(domain.size());
  return host.empty() || host.ends_with('.');
}

AppBoundDomains::AppBoundDomains(const std::vector<std::string>& domains) {
  for (const std::string& domain : domains) {
    if (std::string lowered = lowercased(domain); isPlainHost(lowered)) domains_.push_back(std::move(lowered));
  }
}

bool AppBoundDomains::contains(const URL& url) const {
  const std::string host = lowercased(url.host().value_or(""));
  // A missing scheme or host becomes an empty string and fails here.
  if (lowercased(url.scheme().value_or("")) != "https" || url.userInfo() || !isPlainHost(host)) return false;
  return std::ranges::any_of(domains_, [&](const std::string& domain) { return isWithinDomain(host, domain); });
}

}  // namespace platform
