#pragma once

#include <webkit/webkit.h>

#include "platform/web_view.h"

namespace platform {

/// Runs a script in the page's own world of the main frame.
void evaluate(WebKitWebView*, const std::string& script, EvaluationCompletion);

}  // namespace platform
