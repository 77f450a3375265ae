#pragma once

#include <webkit/webkit.h>

#include "platform/web_navigation.h"

namespace platform {

/// Cancels every download of the session that is not adopted. Left alone, the engine would save whatever any frame
/// asks for.
void superviseDownloads(WebKitNetworkSession*);

/// Carries a download through for the delegate of `record`, whatever becomes of the view that started it.
void adoptDownload(WebKitDownload*, WKDownload record);

}  // namespace platform
