/*
 * Keeps keychain items in a vector, in the order they were added, and finds them by comparing the
 * whole query. Tests can fill or inspect the entries directly.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/keychain.h"
#include "platform/replaceable.h"

namespace test {

/// Takes the keychain's place and keeps its items in memory.
class MemoryKeychain final : public platform::Keychain {
 public:
  struct Entry {
    platform::KeychainQuery query;
    platform::KeychainItem item;
  };

  platform::OSStatus add(const platform::KeychainQuery& query, const platform::KeychainItem& item) override {
    // An equal query is not looked for: adding twice keeps two entries, and copyMatching then
    // gives the older one.
    if (!failure) entries.push_back({query, item});
    return failure.value_or(platform::errSecSuccess);
  }

  platform::KeychainMatch copyMatching(const platform::KeychainQuery& query) override {
    const auto entry = std::ranges::find(entries, query, &Entry::query);
    if (failure || entry == entries.end()) return {failure.value_or(platform::errSecItemNotFound)};
    return {platform::errSecSuccess, entry->item};
  }

  platform::OSStatus remove(const platform::KeychainQuery& query, std::optional<std::string_view> account) override {
    if (failure) return *failure;
    const auto matches = [&](const Entry& entry) {
      // Without an account every entry of the query goes; with one, only that account's.
      return entry.query == query && (!account || entry.item.account == account);
    };
    return std::erase_if(entries, matches) ? platform::errSecSuccess : platform::errSecItemNotFound;
  }

  std::vector<Entry> entries;
  /// While set, every call fails with this status.
  std::optional<platform::OSStatus> failure;

 private:
  // Declared last, so it is built after the entries and destroyed before them.
  platform::Replacement<Keychain> replacement_{*this};
};

}  // namespace test
