// What Zelto is measured against: a window, the engine, and a message handler that answers at once.

#include <webkit/webkit.h>

#include "platform/linux/renderer.h"

namespace {

// The view arrives as the signal's user data. The message is not read, so whatever the page posts
// gets the same answer.
void answer(WebKitUserContentManager*, JSCValue*, WebKitWebView* view) {
  // The length of -1 tells the engine to read up to the terminating null, and without a callback
  // the result is dropped.
  webkit_web_view_evaluate_javascript(
      view, "window.dispatchEvent(new CustomEvent('check_apple_pay_availability_success', {detail: {}}))", -1, nullptr,
      nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  platform::chooseRenderer();
  gtk_init();

  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
  // Connected before the name is registered, so that no message can arrive unheard.
  g_signal_connect(content, "script-message-received", G_CALLBACK(answer), view);
  webkit_user_content_manager_register_script_message_handler(content, "zelto", nullptr);
  webkit_web_view_load_uri(view, argv[1]);

  auto* window = GTK_WINDOW(gtk_window_new());
  gtk_window_set_default_size(window, 390, 844);
  gtk_window_set_child(window, GTK_WIDGET(view));
  gtk_window_present(window);
  // Nothing quits this loop, so the process runs until it is ended from outside.
  g_main_loop_run(g_main_loop_new(nullptr, false));
}
