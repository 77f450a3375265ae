#pragma once

#include "platform/linux/glib_support.h"

namespace platform {

using OwnedVariant = Owned<GVariant, g_variant_unref>;

/// How long the main thread waits for a daemon, in milliseconds. It includes starting the daemon on demand.
inline constexpr int daemonTimeout = 2000;

/// Calls a method and waits for the reply, which also tells who answered. Null after any kind of failure.
inline Owned<GDBusMessage> callAndWait(GDBusConnection* bus, const char* name, const char* path, const char* interface,
                                       const char* method, GVariant* arguments = nullptr) {
  const Owned<GDBusMessage> call(g_dbus_message_new_method_call(name, path, interface, method));
  g_dbus_message_set_body(call.get(), arguments);
  Owned<GDBusMessage> reply(g_dbus_connection_send_message_with_reply_sync(
      bus, call.get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE, daemonTimeout, nullptr, nullptr, nullptr));
  if (!reply || g_dbus_message_get_message_type(reply.get()) != G_DBUS_MESSAGE_TYPE_METHOD_RETURN) return nullptr;
  return reply;
}

}  // namespace platform
