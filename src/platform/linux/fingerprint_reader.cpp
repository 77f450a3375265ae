/*
 * Finds a fingerprint reader through fprintd on the system bus and runs verifications on it.
 * Finding blocks, whereas a scan works through asynchronous calls and signals: claim the reader,
 * start verifying, report each status, and start again after a finger that did not match. An empty
 * handler marks the scan as stopped. Stopping ends the verification and releases the reader before
 * the owner hears that it is free. The scan makes one call at a time, each from the reply to the
 * last or when none is pending.
 */
#include "platform/linux/fingerprint_reader.h"

#include "platform/linux/bus_call.h"

namespace platform {
namespace {

constexpr const char* deviceInterface = "net.reactivated.Fprint.Device";
constexpr const char* currentUser = "";
// In milliseconds. Opening a reader can be slow, and nothing blocks on it.
constexpr int scanCallTimeout = 10'000;

// A connection of our own: GIO's shared one ends the process when the bus goes away.
std::shared_ptr<GDBusConnection> systemBus() {
  // One connection serves all callers until it closes. A failed attempt leaves this null, so the
  // next call tries again.
  static std::shared_ptr<GDBusConnection> bus;
  if (bus && !g_dbus_connection_is_closed(bus.get())) return bus;

  const OwnedText address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr));
  if (!address) return nullptr;
  // The second flag makes GIO introduce itself to the bus, without which the bus would not route
  // its messages.
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  bus = Owned<GDBusConnection>(g_dbus_connection_new_for_address_sync(address.get(), flags, nullptr, nullptr, nullptr));
  return bus;
}

LAError reasonFor(const GError* error) {
  // Null for errors that did not come from the daemon, such as a timeout; these end as
  // biometryNotAvailable.
  const OwnedText remote(g_dbus_error_get_remote_error(error));
  const std::string_view name = remote ? remote.get() : "";
  if (name == "net.reactivated.Fprint.Error.NoEnrolledPrints") return LAError::biometryNotEnrolled;
  if (name == "net.reactivated.Fprint.Error.PermissionDenied") return LAError::notInteractive;
  return LAError::biometryNotAvailable;
}

}  // namespace

std::variant<FingerprintReader, LAError> FingerprintReader::find() {
  const auto bus = systemBus();
  if (!bus) return LAError::biometryNotAvailable;
  const auto device = callAndWait(bus.get(), "net.reactivated.Fprint", "/net/reactivated/Fprint/Manager",
                                  "net.reactivated.Fprint.Manager", "GetDefaultDevice");
  // g_variant_get below demands exactly this type, so another reply is turned away first.
  if (!device || !g_str_equal(g_dbus_message_get_signature(device.get()), "o")) return LAError::biometryNotAvailable;
  // Later calls go to this unique name, and thus to the very process that named the device.
  const char* daemon = g_dbus_message_get_sender(device.get());
  const char* path = nullptr;
  // The path is borrowed from the message, which must live until the return statement copies it.
  g_variant_get(g_dbus_message_get_body(device.get()), "(&o)", &path);

  OwnedError error;
  // Asked for its error alone: having no enrolled finger is reported as a failure of this call.
  const OwnedVariant fingers(g_dbus_connection_call_sync(
      bus.get(), daemon, path, deviceInterface, "ListEnrolledFingers", g_variant_new("(s)", currentUser), nullptr,
      G_DBUS_CALL_FLAGS_NONE, daemonTimeout, nullptr, out(error)));
  if (!fingers) return reasonFor(error.get());
  return FingerprintReader{bus, daemon, path};
}

FingerprintScan::~FingerprintScan() {
  // The signal and name callbacks hold a bare pointer to the scan, so both must end with it.
  if (statusSubscription_) g_dbus_connection_signal_unsubscribe(reader_.bus.get(), statusSubscription_);
  if (daemonWatch_) g_bus_unwatch_name(daemonWatch_);
}

void FingerprintScan::start() {
  const GDBusSignalCallback onStatus = [](GDBusConnection*, const char*, const char*, const char*, const char*,
                                          GVariant* arguments, gpointer scan) {
    if (!g_variant_is_of_type(arguments, G_VARIANT_TYPE("(sb)"))) return;
    const char* status = nullptr;
    gboolean isDone = false;
    g_variant_get(arguments, "(&sb)", &status, &isDone);
    static_cast<FingerprintScan*>(scan)->handleStatus(status, isDone);
  };
  // Subscribed before the claim, so that no status can slip by between starting to verify and
  // listening.
  statusSubscription_ = g_dbus_connection_signal_subscribe(reader_.bus.get(), reader_.daemon.c_str(), deviceInterface,
                                                           "VerifyStatus", reader_.path.c_str(), nullptr,
                                                           G_DBUS_SIGNAL_FLAGS_NONE, onStatus, this, nullptr);
  // A dying daemon sends no status.
  const GBusNameVanishedCallback onVanished = [](GDBusConnection*, const char*, gpointer scan) {
    static_cast<FingerprintScan*>(scan)->report(Event::readerLost);
  };
  // The callback also runs if the daemon is already gone when the watch begins.
  daemonWatch_ = g_bus_watch_name_on_connection(reader_.bus.get(), reader_.daemon.c_str(),
                                                G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr, onVanished, this, nullptr);

  call("Claim", g_variant_new("(s)", currentUser),
       [this](bool isClaimed) { isClaimed ? verify() : report(Event::readerLost); });
}

void FingerprintScan::stop(std::function<void()> released) {
  // If a call is pending, its reply finds the handler empty and does the releasing.
  handler_ = nullptr;
  released_ = std::move(released);
  // The daemon refuses a call while it is busy with another.
  if (!isCalling_) release();
}

// Keeps the scan alive until the reply. Once the scan is stopped, releasing the reader takes the place of `next`.
void FingerprintScan::call(const char* method, GVariant* arguments, std::function<void(bool)> next) {
  isCalling_ = true;
  // `wasStopped` tells release's own calls from one that stop() overtook. If the scan is stopped
  // during Claim, it is false and the reply leads to release() instead of verify(). For the
  // VerifyStop sent by release() it is true, so `next` runs and sends Release.
  const auto finish = [this, alive = shared_from_this(), wasStopped = !handler_, next = std::move(next)](
                          GObject*, GAsyncResult* result) {
    const OwnedVariant reply(g_dbus_connection_call_finish(reader_.bus.get(), result, nullptr));
    isCalling_ = false;
    if (!handler_ && !wasStopped) return release();
    next(reply != nullptr);
  };
  g_dbus_connection_call(reader_.bus.get(), reader_.daemon.c_str(), reader_.path.c_str(), deviceInterface, method,
                         arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, scanCallTimeout, nullptr, Reply::callback,
                         Reply::to(finish));
}

void FingerprintScan::verify() {
  call("VerifyStart", g_variant_new("(s)", "any"), [this](bool hasStarted) {
    isVerifying_ = hasStarted;
    if (!hasStarted) report(Event::readerLost);
  });
}

void FingerprintScan::handleStatus(std::string_view status, bool isDone) {
  // Statuses are broadcast, so one may be another application's; and VerifyStop sends a "no match" of its own.
  if (!isVerifying_ || !handler_) return;
  // The verification is still running, so the user can simply try again without a restart.
  if (!isDone) return report(Event::unreadable);

  isVerifying_ = false;
  if (status == "verify-match") return report(Event::match);
  if (status != "verify-no-match") return report(Event::readerLost);
  // The call comes before the report because the handler may stop the scan. stop() then sees a
  // call pending and leaves the release to its reply; the other way round, two calls would overlap
  // and verify() would follow a stop.
  call("VerifyStop", nullptr, [this](bool) { verify(); });
  report(Event::noMatch);
}

void FingerprintScan::report(Event event) {
  // A copy, since the handler may stop the scan.
  if (const Handler handler = handler_) handler(event);
}

// Either call fails, and harmlessly, when the scan never got that far.
void FingerprintScan::release() {
  // The results are ignored, so `released_` runs even when the daemon has died or does not answer
  // in time.
  call("VerifyStop", nullptr, [this](bool) { call("Release", nullptr, [this](bool) { released_(); }); });
}

}  // namespace platform
