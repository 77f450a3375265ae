#include "platform/linux/web/environment.h"

#include "platform/files.h"
#include "platform/linux/web/download.h"
#include "platform/linux/widgets.h"

namespace platform {

WebKitNetworkSession* persistentSession() {
  static WebKitNetworkSession* const session = [] {
    const auto data = dataDirectory() / "web";
    g_mkdir_with_parents(data.c_str(), 0700);
    WebKitNetworkSession* made = webkit_network_session_new(data.c_str(), (cacheDirectory() / "web").c_str());
    webkit_cookie_manager_set_persistent_storage(webkit_network_session_get_cookie_manager(made),
                                                 (data / "cookies.sqlite").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    // The engine would put the password of an HTTP login into the keyring, and ask the keyring for one.
    webkit_network_session_set_persistent_credential_storage_enabled(made, false);
    superviseDownloads(made);
    return made;
  }();
  return session;
}

Owned<WebKitNetworkSession> makeEphemeralSession() {
  Owned<WebKitNetworkSession> session(webkit_network_session_new_ephemeral());
  superviseDownloads(session.get());
  return session;
}

void closeEngineView(WebKitWebView* view) {
  const GSourceFunc close = [](gpointer closing) {
    webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(closing));
    return G_SOURCE_REMOVE;
  };
  g_idle_add_full(G_PRIORITY_DEFAULT, close, view, g_object_unref);
}

EngineView makeEngineView(WebKitNetworkSession* session, const char* contentSecurityPolicy) {
  // As a web browser the engine would also start a spare process, and keep those of the pages that it has left.
  webkit_web_context_set_cache_model(webkit_web_context_get_default(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  gpointer view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "network-session", session, "default-content-security-policy",
                               contentSecurityPolicy, nullptr);
  setAccessibleName(view, "Page");
  // The engine looks key bindings up in an invisible text view. Given the focus, that would swallow every key for good.
  for (auto* child = gtk_widget_get_first_child(GTK_WIDGET(view)); child; child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_TEXT_VIEW(child)) gtk_widget_set_can_focus(child, false);
  }
  return EngineView(WEBKIT_WEB_VIEW(g_object_ref_sink(view)));
}

WebKitNavigationAction* actionOf(WebKitPolicyDecision* decision) {
  return webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

std::string_view addressOf(WebKitNavigationAction* action) {
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return address ? address : "";
}

bool isPdfViewer(std::string_view address) { return address.starts_with("webkit-pdfjs-viewer:"); }

}  // namespace platform
