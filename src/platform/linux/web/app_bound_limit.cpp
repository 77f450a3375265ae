/*
 * Holds a web view to its configured domains. The domain list becomes the rules of a content
 * filter, which compiles asynchronously, and `install` adds that filter to a view at once or as
 * soon as it is ready. The same list answers the questions about documents and senders. Each
 * commit passes through `didCommit`, which sets the one origin that `admitsSender` and `confine`
 * then rely on, so it has to hear of every commit of the main frame.
 */
#include "platform/linux/web/app_bound_limit.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/linux/glib_support.h"

namespace platform {
namespace {

using Filter = Owned<WebKitUserContentFilter, webkit_user_content_filter_unref>;
using FilterCompletion = std::function<void(Filter)>;

// Order matters: the first rule blocks every top-frame document, and each later match lifts that
// block again. An empty domain list therefore leaves only the two schemes open.
std::string filterRules(const AppBoundDomains& bound) {
  const auto rule = [](const std::string& pattern, const char* action) {
    const Json trigger = {{"url-filter", pattern}, {"resource-type", {"document"}}, {"load-context", {"top-frame"}}};
    return Json{{"trigger", trigger}, {"action", {{"type", action}}}};
  };
  Json rules = Json::array({rule(".*", "block")});
  // These two need no request, and are judged as responses.
  for (const char* scheme : {"^about:", "^blob:"}) rules.push_back(rule(scheme, "ignore-previous-rules"));
  for (const std::string& domain : bound.domains()) {
    std::string escaped;
    // An unescaped dot would match any character, so that "example.org" would also let
    // "exampleXorg" through.
    for (const char c : domain) escaped += c == '.' ? std::string("\\.") : std::string(1, c);
    rules.push_back(rule("^https://([a-z0-9._-]*\\.)?" + escaped + "(:[0-9]+)?/", "ignore-previous-rules"));
  }
  return rules.dump();
}

void compileFilter(const std::filesystem::path& folder, const std::string& rules, FilterCompletion completion) {
  const Owned<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(folder.c_str()));
  const OwnedBytes source(g_bytes_new(rules.data(), rules.size()));
  webkit_user_content_filter_store_save(
      store.get(), "app-bound", source.get(), nullptr, Reply::callback,
      Reply::to([completion = std::move(completion)](GObject* saver, GAsyncResult* result) {
        // A failed save gives a null filter, which is how the failure reaches `completion`.
        completion(Filter(
            webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(saver), result, nullptr)));
      }));
}

/// A `blob:` address belongs to the origin that it begins with.
std::optional<URL> ownerOf(std::string_view address) {
  constexpr std::string_view blob = "blob:";
  if (address.starts_with(blob)) address.remove_prefix(blob.size());
  return URL::parse(address);
}

}  // namespace

struct AppBoundLimit::Compilation {
  bool isDone = false;
  /// None when it failed.
  Filter filter;
  std::vector<std::function<void(WebKitUserContentFilter*)>> waiting;
};

AppBoundLimit::AppBoundLimit(const WKWebViewConfiguration& configuration) : configuration_(configuration) {
  if (isOn()) compile();
}

void AppBoundLimit::compile() {
  // Each attempt has a state of its own, which its reply keeps alive.
  filter_ = std::make_shared<Compilation>();
  compileFilter(cacheDirectory() / "filters", filterRules(configuration_.appBoundDomains),
                [compilation = filter_](Filter filter) {
                  compilation->isDone = true;
                  compilation->filter = std::move(filter);
                  // The state is final and the list is emptied before the first callback runs, so
                  // a callback may call `install` again without disturbing this loop.
                  for (const auto& use : std::exchange(compilation->waiting, {})) use(compilation->filter.get());
                });
}

void AppBoundLimit::install(WebKitWebView* view, std::function<void(bool)> completion) {
  if (!isOn()) return completion(true);
  webkit_settings_set_enable_page_cache(webkit_web_view_get_settings(view), false);
  // The flag may have been set since the limit was made, and a failed compilation is tried again.
  if (!filter_ || (filter_->isDone && !filter_->filter)) compile();
  // The view may go before the filter is compiled, so the callback holds the content manager
  // itself.
  const std::shared_ptr<WebKitUserContentManager> content = retain(webkit_web_view_get_user_content_manager(view));
  auto use = [content, completion = std::move(completion)](WebKitUserContentFilter* filter) {
    if (filter) webkit_user_content_manager_add_filter(content.get(), filter);
    completion(filter != nullptr);
  };
  if (filter_->isDone) {
    use(filter_->filter.get());
  } else {
    filter_->waiting.emplace_back(std::move(use));
  }
}

bool AppBoundLimit::isAppBound(std::string_view address) const {
  const auto owner = ownerOf(address);
  return owner && configuration_.appBoundDomains.contains(*owner);
}

bool AppBoundLimit::admitsDocument(std::string_view address) const {
  return !isOn() || address.starts_with("about:") || isAppBound(address);
}

bool AppBoundLimit::admitsSender(std::string_view origin, bool isMainFrame) const {
  if (!isOn() || isAppBound(origin)) return true;
  // The local origin counts only in the main frame, and only while the committed document is the
  // application's own.
  return origin == WKScriptMessage::localOrigin && isMainFrame && trustedOrigin_ == origin;
}

// The web process may already have moved on to a document that this process has not heard of, so the script itself
// makes sure where it is. No page can forge `location`.
std::optional<std::string> AppBoundLimit::confine(const std::string& script) const {
  if (!isOn()) return script;
  if (!trustedOrigin_) return std::nullopt;
  // `dump` quotes the origin as a string literal. The check stands before the script, so a
  // mismatch throws before any of it runs.
  return "if (location.origin !== " + Json(*trustedOrigin_).dump() + ") throw 'the page has changed';" + script;
}

void AppBoundLimit::didCommit(std::string_view address) {
  // Forgotten first, so that after a foreign document `confine` gives nothing.
  trustedOrigin_.reset();
  if (address == ownAddress_) trustedOrigin_ = WKScriptMessage::localOrigin;
  if (!isAppBound(address)) return;
  const URL owner = *ownerOf(address);
  trustedOrigin_ = "https://" + std::string(*owner.host());
  if (owner.port()) *trustedOrigin_ += ':' + std::string(*owner.port());
}

}  // namespace platform
