/*
 * Performs one HTTP exchange per task with libsoup, without blocking the calling thread. A request
 * waits until the network modules are loaded, then passes through sending, the response head and
 * the body, each step started by the callback of the one before. Failures before the head skip to
 * the end and deliver the response with its initial values. Destroying the task cancels the
 * exchange, and its completion is not called.
 */
#include "platform/http.h"

#include <libsoup/soup.h>

#include <future>

#include "platform/linux/glib_support.h"
#include "platform/while_alive.h"

namespace platform {
namespace {

constexpr unsigned timeoutSeconds = 30;
// 262144 bytes. A longer body is cut off there without notice.
constexpr std::size_t bodyLimit = std::size_t{256} * 1024;

// The first connection of a process loads the proxy and TLS modules and parses the system's certificates, on whichever
// thread makes it. This has a thread of its own do that, which the end of the process waits for.
void whenNetworkIsLoaded(Reply::Handler handler) {
  // The first call starts the loading, and later calls wait on the same future.
  static const std::shared_future<void> loaded = std::async(std::launch::async, [] {
    g_proxy_resolver_get_default();
    const Owned<GTlsDatabase> certificates(g_tls_backend_get_default_database(g_tls_backend_get_default()));
  });
  // A worker thread does the waiting, but GTask runs the handler in the main context of the thread
  // that called this.
  const Owned<GTask> task(g_task_new(nullptr, nullptr, Reply::callback, Reply::to(std::move(handler))));
  // The task owns a copy of the future and frees it when it ends.
  g_task_set_task_data(task.get(), new std::shared_future(loaded),
                       [](gpointer copy) { delete static_cast<std::shared_future<void>*>(copy); });
  g_task_run_in_thread(task.get(), [](GTask* waiting, gpointer, gpointer future, GCancellable*) {
    static_cast<std::shared_future<void>*>(future)->wait();
    g_task_return_boolean(waiting, true);
  });
}

}  // namespace

// A pending call of the library holds the exchange, so that its session and buffer outlast a cancellation.
class HTTPTask::Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  explicit Exchange(Completion completion) : completion_(std::move(completion)) {}

  void send(const HTTPRequest& request) {
    // The presence of a body selects POST. The message is null when the address cannot be parsed.
    message_.reset(soup_message_new(request.body ? SOUP_METHOD_POST : SOUP_METHOD_GET, request.url.c_str()));
    if (!message_) return finish();
    // A redirect is delivered as the response, with its own status such as 302.
    soup_message_add_flags(message_.get(), SOUP_MESSAGE_NO_REDIRECT);
    if (request.body) {
      const OwnedBytes body(g_bytes_new(request.body->data(), request.body->size()));
      soup_message_set_request_body_from_bytes(message_.get(), "application/json", body.get());
    }
    // Limits each wait on the socket, not the exchange as a whole.
    session_.reset(soup_session_new_with_options("timeout", timeoutSeconds, nullptr));
    soup_session_send_async(session_.get(), message_.get(), G_PRIORITY_DEFAULT, cancellable_.get(), Reply::callback,
                            then(&Exchange::didReceiveHead));
  }

  void cancel() {
    // Cleared before cancelling, so that the cancelled call's callback finds nothing to run.
    completion_ = nullptr;
    g_cancellable_cancel(cancellable_.get());
  }

 private:
  gpointer then(void (Exchange::*step)(GAsyncResult*)) {
    return Reply::to([self = shared_from_this(), step](GObject*, GAsyncResult* result) { (*self.*step)(result); });
  }

  void didReceiveHead(GAsyncResult* result) {
    stream_.reset(soup_session_send_finish(session_.get(), result, nullptr));
    if (!stream_) return finish();
    response_.status = soup_message_get_status(message_.get());
    // The read writes straight into this buffer, so it must have its full size beforehand and stay
    // untouched until the read ends.
    response_.body.resize(bodyLimit);
    g_input_stream_read_all_async(stream_.get(), response_.body.data(), bodyLimit, G_PRIORITY_DEFAULT,
                                  cancellable_.get(), Reply::callback, then(&Exchange::didReceiveBody));
  }

  void didReceiveBody(GAsyncResult* result) {
    gsize size = 0;
    // The size counts what arrived even if the read failed midway, so the body is trimmed to that.
    g_input_stream_read_all_finish(stream_.get(), result, &size, nullptr);
    response_.body.resize(size);
    finish();
  }

  void finish() {
    // Taking the completion out makes it run at most once and keeps it alive should it destroy the
    // task.
    if (const Completion completion = std::exchange(completion_, nullptr)) completion(response_);
  }

  Completion completion_;
  HTTPResponse response_;
  Owned<GCancellable> cancellable_{g_cancellable_new()};
  Owned<SoupSession> session_;
  Owned<SoupMessage> message_;
  Owned<GInputStream> stream_;
};

HTTPTask::HTTPTask(HTTPRequest request, Completion completion)
    : exchange_(std::make_shared<Exchange>(std::move(completion))) {
  const auto send = [request = std::move(request)](Exchange& exchange, GObject*, GAsyncResult*) {
    exchange.send(request);
  };
  // Held weakly, so a task destroyed during the loading sends nothing.
  whenNetworkIsLoaded(whileAlive(std::weak_ptr(exchange_), send));
}

HTTPTask::~HTTPTask() { exchange_->cancel(); }

}  // namespace platform
