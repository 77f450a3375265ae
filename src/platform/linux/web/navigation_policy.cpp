/*
 * Turns the engine's policy signals into questions for the delegates and carries out the answers.
 * A navigation is described, put to the navigation delegate, and then used, ignored, downloaded or
 * passed on as a request for a window. A response is decided here alone, by the app-bound limit
 * and its headers. Downloads start in the engine and come back through a signal of the session,
 * where a counter and the last allowed link tell which of them this view should adopt.
 */
#include "platform/linux/web/navigation_policy.h"

#include "platform/linux/web/download.h"
#include "platform/linux/web/environment.h"
#include "platform/text.h"

namespace platform {
namespace {

using Policy = WKNavigationActionPolicy;

WKNavigationType typeOf(WebKitNavigationAction* action) {
  switch (webkit_navigation_action_get_navigation_type(action)) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return WKNavigationType::linkActivated;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return WKNavigationType::formSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return WKNavigationType::backForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return WKNavigationType::reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return WKNavigationType::formResubmitted;
    default: return WKNavigationType::other;
  }
}

bool isAttachment(WebKitURIResponse* response) {
  SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
  const char* disposition = headers ? soup_message_headers_get_one(headers, "Content-Disposition") : nullptr;
  // Lowercased first, so "Attachment; filename=a.pdf" counts too.
  return disposition && lowercased(disposition).starts_with("attachment");
}

}  // namespace

NavigationPolicy::NavigationPolicy(WKWebView& owner, WebKitWebView* view, PageChannel& channel,
                                   const AppBoundLimit& limit)
    : owner_(owner), view_(view), limit_(limit) {
  channel.listen("click", PageChannel::Frames::all, [this](PageChannel::Report report) {
    // `word` and `flag` each consume a part of the report, and braces evaluate from left to right,
    // so the main-frame flag is sent first and the download flag second. Any word but "begin" ends
    // the click.
    click_ = report.word() == "begin" ? std::optional(Click{report.flag(), report.flag()}) : std::nullopt;
  });

  // A delegate may drop the web view while it decides, so each handler holds on to it.
  signals_.connect(view, "decide-policy",
                   [this](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
                     const auto alive = owner_.shared_from_this();
                     if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
                       decideResponse(decision);
                     } else {
                       decideNavigation(decision, type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION);
                     }
                     return TRUE;
                   });
  // `window.open` comes here without a decision.
  signals_.connect(view, "create", [this](WebKitWebView*, WebKitNavigationAction* request) -> GtkWidget* {
    const auto alive = owner_.shared_from_this();
    const WKNavigationAction action = describe(request, false);
    if (ask(action) == Policy::allow) askForWindow(action);
    // The engine never gets a window from here; opening one is left to the UI delegate.
    return nullptr;
  });
  signals_.connect(webkit_web_view_get_network_session(view), "download-started",
                   [this](WebKitNetworkSession*, WebKitDownload* download) { downloadDidStart(download); });
}

bool NavigationPolicy::isForbidden(const URL& url) {
  const std::string scheme = lowercased(url.scheme().value_or(""));
  // The engine takes an address without a scheme that begins with a slash for a path.
  return scheme == "file" || scheme == "javascript" || (scheme.empty() && url.absoluteString().starts_with('/'));
}

WKNavigationAction NavigationPolicy::describe(WebKitNavigationAction* request, bool hasTargetFrame) const {
  WKNavigationAction action{URL::parse(addressOf(request)), typeOf(request), hasTargetFrame};
  // A redirect keeps the defaults of the fields below, so it is not taken for a click of its own.
  if (webkit_navigation_action_is_redirect(request)) return action;

  action.syntheticClickType = webkit_navigation_action_get_mouse_button(request) == 0 ? 0 : 1;
  if (action.navigationType != WKNavigationType::linkActivated) return action;
  action.sourceFrameIsMain = click_ && click_->inMainFrame;
  // A link that is not in the document announces no click. That is how pages save what they have made themselves.
  const auto scheme = action.url ? action.url->scheme() : std::nullopt;
  // With a click on record, its flag alone decides. Without one, a link to "blob:" or "data:" is a
  // download and a link to "https:" is not.
  action.shouldPerformDownload = click_ ? click_->onDownloadLink : scheme == "blob" || scheme == "data";
  return action;
}

Policy NavigationPolicy::ask(const WKNavigationAction& action) {
  const auto delegate = owner_.navigationDelegate.lock();
  const Policy policy = delegate ? delegate->webViewDecidePolicy(owner_, action) : Policy::allow;
  // The delegate is asked in any case, but its answer cannot open a forbidden address.
  return action.url && isForbidden(*action.url) ? Policy::cancel : policy;
}

void NavigationPolicy::decideNavigation(WebKitPolicyDecision* decision, bool hasTargetFrame) {
  if (hasTargetFrame && isPdfViewer(addressOf(actionOf(decision)))) return webkit_policy_decision_use(decision);

  const WKNavigationAction action = describe(actionOf(decision), hasTargetFrame);
  const Policy policy = ask(action);
  if (policy == Policy::download) return startDownload(decision);
  if (policy == Policy::allow && hasTargetFrame) {
    // Kept for `downloadDidStart`, which compares it with the address of a download that the
    // engine began by itself.
    if (action.navigationType == WKNavigationType::linkActivated) lastAllowedLink_ = addressOf(actionOf(decision));
    return webkit_policy_decision_use(decision);
  }
  // Reached when the answer is cancel, or allow without a target frame. The engine's own
  // navigation is dropped either way, and only the second goes on to ask for a window.
  webkit_policy_decision_ignore(decision);
  if (policy == Policy::allow) askForWindow(action);
}

void NavigationPolicy::decideResponse(WebKitPolicyDecision* decision) {
  auto* question = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(question);
  const std::string_view address = webkit_uri_response_get_uri(response);
  const bool forMainFrame = webkit_response_policy_decision_is_main_frame_main_resource(question);

  if (forMainFrame && !limit_.admitsDocument(address)) {
    // Read through `takeRefusal` when the load fails, to tell this interruption from one that is
    // no loss.
    refusedDocument_ = true;
  } else if (isAttachment(response)) {
    // An attachment in a subframe or from another domain falls through and is ignored, as is a
    // type that the engine cannot show.
    if (forMainFrame && limit_.isAppBound(address)) return startDownload(decision);
  } else if (webkit_response_policy_decision_is_mime_type_supported(question)) {
    return webkit_policy_decision_use(decision);
  }
  webkit_policy_decision_ignore(decision);
}

void NavigationPolicy::askForWindow(const WKNavigationAction& action) {
  if (const auto delegate = owner_.UIDelegate.lock()) delegate->webViewCreateWebView(owner_, action);
}

void NavigationPolicy::startDownload(WebKitPolicyDecision* decision) {
  // Counted before the engine is told, so that the download is expected whenever its signal comes.
  ++downloadsToAdopt_;
  webkit_policy_decision_download(decision);
}

void NavigationPolicy::downloadDidStart(WebKitDownload* download) {
  // The signal belongs to the session, which several views can share, so the downloads of other
  // views arrive here too.
  if (webkit_download_get_web_view(download) != view_) return;
  // The engine downloads by itself when an allowed link turns out to ask for it. Only the portal's own files may come
  // that way.
  const std::string_view address = webkit_uri_request_get_uri(webkit_download_get_request(download));
  if (downloadsToAdopt_ > 0) {
    // One adoption is used up for each download, whatever its address.
    --downloadsToAdopt_;
  } else if (address != lastAllowedLink_ || !limit_.isAppBound(address)) {
    // Left without a record, the download is cancelled once it asks for its destination.
    return;
  }
  WKDownload record;
  // If the record is still without a delegate after this, the download is adopted but cancelled in
  // the same way.
  if (const auto delegate = owner_.navigationDelegate.lock()) delegate->webViewDidBecomeDownload(owner_, record);
  adoptDownload(download, std::move(record));
}

}  // namespace platform
