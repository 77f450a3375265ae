#pragma once

#include <webkit/webkit.h>

namespace platform {

/// A handler of "context-menu" that keeps what acts on text. The rest would inspect, save or navigate behind the
/// delegate's back.
gboolean trimContextMenu(WebKitWebView*, WebKitContextMenu*, WebKitHitTestResult*);

}  // namespace platform
