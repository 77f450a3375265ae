#pragma once

#include <gio/gio.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

template <auto release>
struct Release {
  void operator()(auto* pointer) const { release(pointer); }
};

/// Owns what a C function returned, and ends it with `release`.
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Release<release>>;

using OwnedText = Owned<char, g_free>;
using OwnedError = Owned<GError, g_error_free>;
using OwnedBytes = Owned<GBytes, g_bytes_unref>;

inline std::string_view contentOf(GBytes* bytes) {
  return {static_cast<const char*>(g_bytes_get_data(bytes, nullptr)), g_bytes_get_size(bytes)};
}

/// Takes a reference to an object that is someone else's, or that is still floating.
template <class T>
Owned<T> retain(T* object) {
  return Owned<T>(static_cast<T*>(g_object_ref_sink(static_cast<gpointer>(object))));
}

/// Fills an owner through a C function's out-parameter: `g_file_move(…, out(error))`.
template <class Owner>
auto out(Owner& owner) {
  struct Slot {
    Owner& target;
    typename Owner::pointer value = nullptr;
    ~Slot() { target.reset(value); }
    operator typename Owner::pointer *() { return &value; }
  };
  return Slot{owner};
}

/// Signal connections that end with their owner. A handler takes the signal's arguments, the emitter first.
class Signals {
 public:
  Signals() = default;
  Signals(const Signals&) = delete;
  Signals& operator=(const Signals&) = delete;
  ~Signals() {
    for (const auto& [emitter, id] : connections_) {
      // Destroying a window disconnects its handlers.
      if (g_signal_handler_is_connected(emitter.get(), id)) g_signal_handler_disconnect(emitter.get(), id);
    }
  }

  void connect(gpointer emitter, const char* signal, auto handler) {
    add(emitter, signal, std::function(std::move(handler)));
  }

 private:
  template <class Result, class... Arguments>
  void add(gpointer emitter, const char* signal, std::function<Result(Arguments...)> handler) {
    using Handler = decltype(handler);
    const auto call =
        +[](Arguments... arguments, gpointer data) { return (*static_cast<Handler*>(data))(arguments...); };
    const auto release = +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); };
    const gulong id = g_signal_connect_data(emitter, signal, G_CALLBACK(call), new Handler(std::move(handler)), release,
                                            G_CONNECT_DEFAULT);
    connections_.push_back({Owned<GObject>(G_OBJECT(g_object_ref(emitter))), id});
  }

  struct Connection {
    Owned<GObject> emitter;
    gulong id;
  };
  std::vector<Connection> connections_;
};

/// The last two arguments of an asynchronous GIO call: `some_call(…, Reply::callback, Reply::to(handler))`.
struct Reply {
  using Handler = std::function<void(GObject* source, GAsyncResult*)>;

  static gpointer to(Handler handler) { return new Handler(std::move(handler)); }
  static void callback(GObject* source, GAsyncResult* result, gpointer handler) {
    (*std::unique_ptr<Handler>(static_cast<Handler*>(handler)))(source, result);
  }
};

}  // namespace platform
