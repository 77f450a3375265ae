#pragma once

#include <memory>

#include "page/injection.h"
#include "platform/web_view.h"

/// Runs injections in a web view. Each completion runs exactly once, when the evaluation has ended.
namespace zelto::ScriptRunner {

void injectCode(platform::WKWebView&, const WKWebViewInjectionSimple&, InjectionCompletion);
void injectRequest(platform::WKWebView&, std::shared_ptr<const WKWebViewInjectionRequest>, RequestCompletion);

}  // namespace zelto::ScriptRunner
