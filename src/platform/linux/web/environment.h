#pragma once

#include <webkit/webkit.h>

#include <string_view>

#include "platform/linux/glib_support.h"

/// What all web views have in common.
namespace platform {

WebKitWebContext* webContext();

/// The site data that outlasts the process.
WebKitNetworkSession* persistentSession();
Owned<WebKitNetworkSession> makeEphemeralSession();

WebKitNavigationAction* actionOf(WebKitPolicyDecision*);
std::string_view addressOf(WebKitNavigationAction*);

/// The engine shows a PDF in a frame of its own making, which is nobody's navigation.
bool isPdfViewer(std::string_view address);

}  // namespace platform
