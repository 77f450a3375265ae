#pragma once

#include <webkit/webkit.h>

#include <string_view>

#include "platform/linux/glib_support.h"

/// What all web views have in common.
namespace platform {

/// The site data that outlasts the process.
WebKitNetworkSession* persistentSession();
Owned<WebKitNetworkSession> makeEphemeralSession();

/// Ends a view together with its web process, which the engine would keep for the next view. That happens a moment
/// later, so it can be asked for inside one of the view's own signals.
void closeEngineView(WebKitWebView*);
using EngineView = Owned<WebKitWebView, closeEngineView>;

/// Without a `contentSecurityPolicy`, each page has only its own.
EngineView makeEngineView(WebKitNetworkSession*, const char* contentSecurityPolicy = nullptr);

WebKitNavigationAction* actionOf(WebKitPolicyDecision*);
std::string_view addressOf(WebKitNavigationAction*);

/// The engine shows a PDF in a frame of its own making, which is nobody's navigation.
bool isPdfViewer(std::string_view address);

}  // namespace platform
