#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/linux/glib_support.h"
#include "platform/local_authentication.h"

namespace platform {

/// A reader of fprintd's on which the user has enrolled a finger.
struct FingerprintReader {
  /// The default reader, or why it cannot be used. Blocks while the daemon answers.
  static std::variant<FingerprintReader, LAError> find();

  std::shared_ptr<GDBusConnection> bus;
  /// The daemon's unique name on the bus, which no other process can take over.
  std::string daemon;
  std::string path;
};

/// Holds the reader and reports finger after finger, until it is stopped.
class FingerprintScan : public std::enable_shared_from_this<FingerprintScan> {
 public:
  enum class Event { match, noMatch, unreadable, readerLost };
  using Handler = std::function<void(Event)>;

  FingerprintScan(FingerprintReader reader, Handler handler)
      : reader_(std::move(reader)), handler_(std::move(handler)) {}
  ~FingerprintScan();

  void start();
  /// No event follows. `released` runs later, when the next scan can have the reader.
  void stop(std::function<void()> released);

 private:
  void call(const char* method, GVariant* arguments, std::function<void(bool success)> next);
  void verify();
  void handleStatus(std::string_view status, bool isDone);
  void report(Event);
  void release();

  FingerprintReader reader_;
  Handler handler_;
  std::function<void()> released_;
  guint statusSubscription_ = 0;
  guint daemonWatch_ = 0;
  bool isCalling_ = false;
  bool isVerifying_ = false;
};

}  // namespace platform
