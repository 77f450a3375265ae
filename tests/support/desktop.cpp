/*
 * Connects a test to the private desktop over the Unix socket that DESKTOP_CONTROL names. A call
 * is one line of JSON out and one line back, on a connection of its own. That exchange blocks, so
 * callDesktop gives it to a second thread and turns the main loop through waitUntil, which lets
 * the application go on working meanwhile.
 */
#include "support/desktop.h"

#include <adwaita.h>
#include <gio/gunixsocketaddress.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/linux/glib_support.h"
#include "platform/linux/renderer.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::Owned;

std::string exchangeLine(const std::string& request) {
  const char* control = g_getenv("DESKTOP_CONTROL");
  if (!control) throw std::runtime_error("this test needs a private desktop: run it through CTest");
  const Owned<GSocketClient> client(g_socket_client_new());
  const Owned<GSocketAddress> address(g_unix_socket_address_new(control));
  const Owned<GSocketConnection> connection(
      g_socket_client_connect(client.get(), G_SOCKET_CONNECTABLE(address.get()), nullptr, nullptr));
  if (!connection) throw std::runtime_error("the private desktop does not answer");

  GIOStream* stream = G_IO_STREAM(connection.get());
  g_output_stream_write_all(g_io_stream_get_output_stream(stream), request.data(), request.size(), nullptr, nullptr,
                            nullptr);
  const Owned<GDataInputStream> input(g_data_input_stream_new(g_io_stream_get_input_stream(stream)));
  const platform::OwnedText line(g_data_input_stream_read_line(input.get(), nullptr, nullptr, nullptr));
  // The line is null at the end of the stream or on a read error. The empty text given instead
  // makes the parse in callDesktop throw.
  return line ? line.get() : "";
}

}  // namespace

void startToolkit() {
  platform::chooseRenderer();
  g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
  adw_init();
}

void waitUntil(std::string_view what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    // The condition is tested before the clock, so one that already holds passes even after the
    // deadline.
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("timed out: " + std::string(what));
    // The iteration never blocks, since a condition may change without any main loop event. The
    // pause of a millisecond comes only when nothing was dispatched.
    if (!g_main_context_iteration(nullptr, false)) g_usleep(1000);
  }
}

nlohmann::json callDesktop(std::string_view member, const nlohmann::json& arguments) {
  const nlohmann::json request = {{"call", member}, {"args", arguments}};
  // Outside events always find the application a turn of its main loop further on, however fast the answer comes.
  g_main_context_iteration(nullptr, false);
  auto line = std::async(std::launch::async, exchangeLine, request.dump() + '\n');
  waitUntil(member, [&] { return line.wait_for(0s) == std::future_status::ready; });
  // What exchangeLine throws on its thread is kept in the future and thrown again here by get().
  auto answer = nlohmann::json::parse(line.get());
  if (answer.contains("error")) throw std::runtime_error(std::string(member) + ": " + answer["error"].dump());
  return answer["result"];
}

}  // namespace test
