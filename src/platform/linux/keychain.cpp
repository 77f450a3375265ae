#include "platform/keychain.h"

#define SECRET_API_SUBJECT_TO_CHANGE  // for showing a prompt by its path
#include <libsecret/secret.h>

#include <charconv>
#include <map>

#include "platform/linux/bus_call.h"
#include "platform/linux/throttled.h"
#include "platform/replaceable.h"

namespace platform {
namespace {

using OwnedValue = Owned<SecretValue, secret_value_unref>;

// Were the schema's name matched, a keyring that has been locked since it started would find nothing.
const SecretSchema schema = {
    .name = "com.quenlor.zelto.Item",
    .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"class", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

Owned<GHashTable, g_hash_table_unref> attributesOf(const KeychainQuery& query) {
  const char* itemClass = query.itemClass == SecClass::key ? "key" : "generic-password";
  return Owned<GHashTable, g_hash_table_unref>(
      secret_attributes_build(&schema, "service", query.service.c_str(), "class", itemClass, nullptr));
}

// A keyring does not encrypt attributes, so the account goes inside the secret: `<its size>:<account><data>`.
OwnedValue encode(const KeychainItem& item) {
  const std::string size = item.account ? std::to_string(item.account->size()) : "";
  const std::string secret = size + ':' + item.account.value_or("") + item.data;
  return OwnedValue(secret_value_new(secret.data(), std::ssize(secret), "application/octet-stream"));
}

KeychainItem decode(SecretValue* value) {
  gsize length = 0;
  const char* bytes = secret_value_get(value, &length);
  const std::string_view secret(bytes, length);
  const auto colon = secret.find(':');
  if (colon == std::string_view::npos) return {};

  const std::string rest(secret.substr(colon + 1));
  std::size_t size = 0;
  const auto parsed = std::from_chars(bytes, bytes + colon, size);
  if (parsed.ec != std::errc() || parsed.ptr != bytes + colon || size > rest.size()) return {.data = rest};
  return {rest.substr(0, size), rest.substr(size)};
}

class SecretServiceKeychain final : public Keychain {
 public:
  OSStatus add(const KeychainQuery& query, const KeychainItem& item) override {
    matches_.clear();
    if (const OSStatus status = open(); status != errSecSuccess) return status;
    const char* label = query.itemClass == SecClass::key ? "Zelto key" : "Zelto login";
    const bool stored =
        secret_service_store_sync(service_.get(), &schema, attributesOf(query).get(), SECRET_COLLECTION_DEFAULT, label,
                                  encode(item).get(), nullptr, nullptr);
    return stored ? errSecSuccess : errSecNotAvailable;
  }

  KeychainMatch copyMatching(const KeychainQuery& query) override {
    auto& throttled = matches_[{query.itemClass, query.service}];
    KeychainMatch match = throttled.get([&]() -> KeychainMatch {
      const Search found = search(query);
      if (found.status != errSecSuccess) return {found.status};
      if (found.entries.empty()) return {errSecItemNotFound};
      return {errSecSuccess, found.entries.front().content};
    });
    // The time went on the user, who may think better of refusing. Only what queued up behind the prompt is spared one.
    if (match.status == errSecInteractionNotAllowed) throttled.repeatAtMost(std::chrono::seconds(1));
    return match;
  }

  OSStatus remove(const KeychainQuery& query, std::optional<std::string_view> account) override {
    matches_.clear();
    const Search found = search(query);
    if (found.status != errSecSuccess) return found.status;
    OSStatus status = errSecItemNotFound;
    for (const auto& [item, content] : found.entries) {
      if (account && content.account != account) continue;
      if (!secret_item_delete_sync(item.get(), nullptr, nullptr)) return errSecNotAvailable;
      status = errSecSuccess;
    }
    return status;
  }

 private:
  struct Entry {
    Owned<SecretItem> item;
    KeychainItem content;
  };
  struct Search {
    OSStatus status;
    std::vector<Entry> entries;
  };

  bool connect() {
    const Owned<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus) return false;
    g_dbus_connection_set_exit_on_close(bus.get(), false);

    // libsecret would wait long for a daemon that hangs, and cancelling its calls is not safe. So knock first.
    const auto reply = callAndWait(bus.get(), "org.freedesktop.secrets", "/org/freedesktop/secrets",
                                   "org.freedesktop.Secret.Service", "ReadAlias", g_variant_new("(s)", "default"));
    if (!reply) return false;

    // A daemon that was restarted does not know the session of the one before.
    if (const char* daemon = g_dbus_message_get_sender(reply.get()); !service_ || daemon_ != daemon) {
      daemon_ = daemon;
      service_.reset(
          secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr));
    }
    return service_ != nullptr;
  }

  // Saving a login takes four calls. One refused prompt, or one wait for a hung daemon, answers for all of them.
  OSStatus open() {
    if (lastFailure_) return *lastFailure_;
    const OSStatus status = connectAndUnlock();
    if (status == errSecSuccess) return status;
    lastFailure_ = status;
    const GSourceFunc forget = [](gpointer self) {
      static_cast<SecretServiceKeychain*>(self)->lastFailure_.reset();
      return G_SOURCE_REMOVE;
    };
    g_idle_add_full(G_PRIORITY_HIGH, forget, this, nullptr);
    return status;
  }

  // A locked keyring can look like an empty one, so nothing is asked of it before it is unlocked.
  OSStatus connectAndUnlock() {
    if (!connect()) return errSecNotAvailable;
    OwnedError error;
    const Owned<SecretCollection> keyring(secret_collection_for_alias_sync(
        service_.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, out(error)));
    if (error) return errSecNotAvailable;
    if (!keyring || !secret_collection_get_locked(keyring.get())) return errSecSuccess;
    return unlock(g_dbus_proxy_get_object_path(G_DBUS_PROXY(keyring.get()))) ? errSecSuccess
                                                                             : errSecInteractionNotAllowed;
  }

  // Not secret_service_unlock_sync, which leaks each time it prompts.
  bool unlock(const char* keyring) {
    const OwnedVariant reply(g_dbus_proxy_call_sync(G_DBUS_PROXY(service_.get()), "Unlock",
                                                    g_variant_new_parsed("([%o],)", keyring), G_DBUS_CALL_FLAGS_NONE,
                                                    daemonTimeout, nullptr, nullptr));
    if (!reply) return false;
    const char* prompt = nullptr;
    g_variant_get_child(reply.get(), 1, "&o", &prompt);
    const OwnedVariant unlocked(
        g_str_equal(prompt, "/")
            ? g_variant_get_child_value(reply.get(), 0)
            : secret_service_prompt_at_dbus_path_sync(service_.get(), prompt, nullptr, G_VARIANT_TYPE("ao"), nullptr));
    return unlocked && g_variant_n_children(unlocked.get()) > 0;
  }

  Search search(const KeychainQuery& query) {
    if (const OSStatus status = open(); status != errSecSuccess) return {status};
    const auto flags =
        static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    OwnedError error;
    const Owned<GList, g_list_free> items(
        secret_service_search_sync(service_.get(), &schema, attributesOf(query).get(), flags, nullptr, out(error)));

    Search found{error ? errSecNotAvailable : errSecSuccess};
    for (const GList* link = items.get(); link; link = link->next) {
      Owned<SecretItem> item(SECRET_ITEM(link->data));
      if (const OwnedValue value{secret_item_get_secret(item.get())}) {
        found.entries.push_back({std::move(item), decode(value.get())});
      } else {
        found.status = errSecInteractionNotAllowed;
      }
    }
    return found;
  }

  Owned<SecretService> service_;
  std::string daemon_;
  /// Until the main loop's next turn.
  std::optional<OSStatus> lastFailure_;
  std::map<std::pair<SecClass, std::string>, Throttled<KeychainMatch>> matches_;
};

}  // namespace

Keychain& keychain() { return Replacement<Keychain>::orElse<SecretServiceKeychain>(); }

}  // namespace platform
