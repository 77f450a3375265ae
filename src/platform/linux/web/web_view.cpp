/*
 * Drives a WebKitGTK view behind the interface of WKWebView. An inner engine owns the view and its
 * helpers, and the outer methods forward to it. Loads and scripts share one queue: the first call
 * applies the configuration and installs the app-bound limit, later calls line up behind it, and
 * the outcome runs or refuses them all. Settings, cookies and reloads go straight to the view
 * without waiting. Pages report back through the channel, whose listeners call the owner's
 * handlers and callbacks.
 */
#include "platform/web_view.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/linux/web/context_menu.h"
#include "platform/linux/web/environment.h"
#include "platform/linux/web/evaluation.h"
#include "platform/linux/web/load_reporter.h"
#include "platform/linux/web/pull_to_refresh.h"
#include "platform/linux/widgets.h"
#include "platform/while_alive.h"

namespace platform {
namespace {

EngineView makeView(WKWebViewConfiguration::DataStore store) {
  const auto session =
      store == WKWebViewConfiguration::DataStore::ephemeral ? makeEphemeralSession() : retain(persistentSession());
  return makeEngineView(session.get());
}

// A word with no number at its front leaves the byte at 0 instead of failing. "51" gives 0.2 and
// "255" gives 1.
double readComponent(PageChannel::Report& report) {
  const std::string_view digits = report.word();
  int byte = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), byte);
  return byte / 255.0;
}

}  // namespace

/// The engine's view, and the parts that make it behave as a `WKWebView`.
class WKWebView::Engine {
 public:
  // Members are built in the order of their declaration, not of this list. The channel, the policy
  // and the loads all take the view, so view_ has to stay declared above them.
  explicit Engine(WKWebView& owner)
      : owner_(owner),
        limit(owner.configuration_),
        view_(makeView(owner.configuration_.websiteDataStore)),
        channel(webkit_web_view_get_user_content_manager(view())),
        policy(owner, view(), channel, limit),
        loads(owner, view(), policy, limit) {
    // An empty script starts the web process. That takes longest of all, so it runs beside the rest of the set-up.
    evaluate(view(), "", {});
    gtk_widget_set_parent(GTK_WIDGET(view()), widgetOf(owner));
    markAsOpaque(widgetOf(owner));
    signals_.connect(view(), "context-menu", trimContextMenu);
    signals_.connect(view(), "map", [](GtkWidget* page) { gtk_widget_grab_focus(page); });
    signals_.connect(view(), "notify::estimated-load-progress", [this](WebKitWebView*, GParamSpec*) {
      if (owner_.onEstimatedProgressChange) owner_.onEstimatedProgressChange();
    });
  }

  WebKitWebView* view() const { return view_.get(); }
  WebKitSettings* settings() const { return webkit_web_view_get_settings(view()); }

  /// Runs `work` once the configuration has taken effect, in the order of the calls. Where the app-bound limit cannot
  /// be set up, `refuse` gets the error instead, and the next call tries again.
  void whenConfigured(std::function<void()> work, std::function<void(const Error&)> refuse) {
    // Once the limit is in place, work runs inside the call itself.
    if (isLimited_) return work();
    waiting_.push_back({std::move(work), std::move(refuse)});
    // Only the first in the queue starts the installation. Of three calls made before it ends, the
    // second and third just wait, and resume then runs all three in order.
    if (waiting_.size() > 1) return;
    // A failed installation brings a later call here again; the flag keeps scripts and listeners
    // from being added twice.
    if (!std::exchange(isConfigured_, true)) applyConfiguration();
    // The owner must already be held by a shared pointer, or its weak pointer is empty. If the
    // owner goes first, the answer is dropped, and the waiting work goes with the engine.
    limit.install(view(), whileAlive(owner_.weak_from_this(), [this](UIView&, bool installed) { resume(installed); }));
  }

  void startLoad(std::function<void()> load) {
    whenConfigured(std::move(load), [this](const Error& error) { loads.reportProvisionalFailure(error); });
  }

 private:
  struct Waiting {
    std::function<void()> work;
    std::function<void(const Error&)> refuse;
  };

  // Reads the configuration and the owner's callbacks once, at the first load or script rather
  // than at construction, so what is set on the owner in between still counts.
  void applyConfiguration() {
    const WKWebViewConfiguration& wanted = owner_.configuration_;
    webkit_settings_set_media_playback_allows_inline(settings(), wanted.allowsInlineMediaPlayback);
    webkit_settings_set_javascript_can_open_windows_automatically(
        settings(), wanted.preferences.javaScriptCanOpenWindowsAutomatically);
    // A custom user agent set before the first load wins, since this call would overwrite it.
    if (wanted.applicationNameForUserAgent && !hasCustomUserAgent) {
      webkit_settings_set_user_agent_with_application_details(settings(), wanted.applicationNameForUserAgent->c_str(),
                                                              nullptr);
    }
    if (wanted.preferences.standalone) {
      channel.addPageScript("Object.defineProperty(navigator, 'standalone', {get: () => true, configurable: true});");
    }
    for (const WKUserScript& script : wanted.userContentController.userScripts) channel.addUserScript(script);
    if (!wanted.userContentController.scriptMessageHandlers.empty()) offerMessageHandlers();
    // Looked at only here: a callback first set after this gets no colours, as no listener was
    // added.
    if (owner_.onUnderPageBackgroundColorChange) {
      channel.listen("color", PageChannel::Frames::main, [this](PageChannel::Report report) {
        // Braces fix the evaluation from left to right, so the three words are read in the order
        // they were sent.
        owner_.onUnderPageBackgroundColorChange({readComponent(report), readComponent(report), readComponent(report)});
      });
    }
  }

  void offerMessageHandlers() {
    const auto& handlers = owner_.configuration_.userContentController.scriptMessageHandlers;
    Json names = Json::array();
    for (const auto& entry : handlers) names.push_back(entry.first);
    // The script's text is wrapped as a function and called with the names as a JSON array:
    // handlers "a" and "b" give the argument ["a","b"].
    channel.addPageScript('(' + engineScript("message_handlers") + ")(" + names.dump() + ");");

    // A report is the sender's origin, a flag, the handler's name and then the body as JSON. Each
    // read takes a word off the front, so the reads must keep this order.
    channel.listen("message", PageChannel::Frames::all, [this, &handlers](PageChannel::Report report) {
      // Read in a statement of its own, since C++ does not fix which argument of a call is
      // evaluated first.
      const std::string_view origin = report.word();
      if (!limit.admitsSender(origin, report.flag())) return;
      const auto entry = handlers.find(report.word());
      // A handler that has gone is passed over like an unknown name; the lock keeps a live one in
      // existence during the call.
      const auto handler = entry == handlers.end() ? nullptr : entry->second.lock();
      if (!handler) return;
      Json body = Json::parse(report.rest(), nullptr, false);
      // Parsing is told not to throw, and a body that does not parse still reaches the handler, as
      // null.
      if (body.is_discarded()) body = nullptr;
      const ConsoleBatch lines;
      handler->userContentControllerDidReceive({entry->first, body, origin});
    });
  }

  void resume(bool installed) {
    // Set before the work runs, so that work which asks for more is served at once instead of
    // joining the queue again.
    isLimited_ = installed;
    const Error failure{WKErrorDomain, 6, "cannot write the content filter to " + cacheDirectory().string()};
    if (!installed) console().warn(failure.description);
    // The queue is emptied first. A refusal that calls again then finds it empty and starts a new
    // attempt, and cannot change the list being walked.
    for (const auto& [work, refuse] : std::exchange(waiting_, {})) installed ? work() : refuse(failure);
  }

  WKWebView& owner_;

 public:
  // Before the view, since its content filter begins to compile at once, and making the view takes a while.
  AppBoundLimit limit;

 private:
  EngineView view_;
  bool isConfigured_ = false;
  bool isLimited_ = false;
  std::vector<Waiting> waiting_;
  Signals signals_;

 public:
  PageChannel channel;
  NavigationPolicy policy;
  LoadReporter loads;
  std::optional<PullToRefresh> pull;
  bool bounces = true;
  bool hasCustomUserAgent = false;
};

// The engine reads the configuration while it is being built, so the configuration has to be
// initialised first.
WKWebView::WKWebView(WKWebViewConfiguration configuration)
    : configuration_(std::move(configuration)), engine_(std::make_unique<Engine>(*this)) {}

WKWebView::~WKWebView() = default;

void WKWebView::load(const URL& url) {
  if (NavigationPolicy::isForbidden(url)) {
    // Reported from the queue, so the failure does not reach the caller in the middle of its own
    // call.
    mainQueue().async(weak_from_this(), [this](UIView&) {
      engine_->loads.reportProvisionalFailure({"NSURLErrorDomain", NSURLErrorCancelled, "The address was refused"});
    });
    return;
  }
  engine_->startLoad([this, url] {
    // The reporter learns the address before the engine is asked to load it.
    engine_->loads.willLoad(url);
    webkit_web_view_load_uri(engine_->view(), url.absoluteString().c_str());
  });
}

void WKWebView::loadHTMLString(std::string html) {
  engine_->startLoad([this, html = std::move(html)] {
    webkit_web_view_load_html(engine_->view(), html.c_str(), engine_->limit.ownAddress().c_str());
  });
}

void WKWebView::reload() { webkit_web_view_reload(engine_->view()); }

// A script can navigate, so it waits for the limit as a load does.
void WKWebView::evaluateJavaScript(const std::string& script, EvaluationCompletion completion) {
  // Takes its own copy of the completion, as the work below moves the original away.
  const auto refuse = [completion](const Error& error) {
    if (completion) mainQueue().async([completion, error] { completion(nullptr, error); });
  };
  auto work = [this, script, refuse, completion = std::move(completion)] {
    // Checked when the work runs, not when the script is handed in, and it is the confined text
    // that is evaluated. No value means a refusal.
    if (const auto confined = engine_->limit.confine(script)) return evaluate(engine_->view(), *confined, completion);
    refuse({WKErrorDomain, 14, "JavaScript execution targeted a frame that is not in an app-bound domain"});
  };
  engine_->whenConfigured(std::move(work), refuse);
}

const std::optional<URL>& WKWebView::url() const { return engine_->loads.committedUrl(); }
bool WKWebView::isLoading() const { return webkit_web_view_is_loading(engine_->view()); }
double WKWebView::estimatedProgress() const { return webkit_web_view_get_estimated_load_progress(engine_->view()); }

void WKWebView::setCookie(const HTTPCookie& wanted) {
  // An age of -1 makes a session cookie, which the expiry date set below turns into one that lasts
  // until then.
  const Owned<SoupCookie, soup_cookie_free> cookie(
      soup_cookie_new(wanted.name.c_str(), wanted.value.c_str(), wanted.domain.c_str(), wanted.path.c_str(), -1));
  const Owned<GDateTime, g_date_time_unref> expires(
      g_date_time_new_from_unix_utc(std::chrono::system_clock::to_time_t(wanted.expires)));
  soup_cookie_set_expires(cookie.get(), expires.get());
  soup_cookie_set_secure(cookie.get(), wanted.isSecure);
  WebKitNetworkSession* session = webkit_web_view_get_network_session(engine_->view());
  // Adding is asynchronous and no callback is given, so this returns before the cookie is stored
  // and reports no outcome.
  webkit_cookie_manager_add_cookie(webkit_network_session_get_cookie_manager(session), cookie.get(), nullptr, nullptr,
                                   nullptr);
}

void WKWebView::setCustomUserAgent(const std::optional<std::string>& userAgent) {
  // Kept for applyConfiguration, which would otherwise replace this text with one made from the
  // application's name.
  engine_->hasCustomUserAgent = userAgent.has_value();
  webkit_settings_set_user_agent(engine_->settings(), userAgent ? userAgent->c_str() : nullptr);
}

void WKWebView::setInspectable(bool inspectable) {
  webkit_settings_set_enable_developer_extras(engine_->settings(), inspectable);
}

void WKWebView::setAllowsBackForwardNavigationGestures(bool allowed) {
  webkit_settings_set_enable_back_forward_navigation_gestures(engine_->settings(), allowed);
}

void WKWebView::setBounces(bool bounces) { engine_->bounces = bounces; }

void WKWebView::setRefreshControl(std::shared_ptr<UIRefreshControl> control) {
  // Built once and then reused, since each one adds a listener, a shortcut and a gesture. It
  // refers to the bounces flag itself, so later changes of the flag count at once.
  if (!engine_->pull) engine_->pull.emplace(*this, engine_->channel, engine_->bounces);
  engine_->pull->setControl(std::move(control));
}

bool WKWebView::isHidden() const { return !gtk_widget_get_can_target(widgetOf(*this)); }

// A view that the toolkit does not draw at all gets an empty viewport and no animation frames.
void WKWebView::setHidden(bool hidden) {
  // Without this, showing a view that is already visible would take the keyboard focus.
  if (hidden == isHidden()) return;
  // One 8-bit step, about 0.004, keeps the view drawn; GTK leaves out a widget whose opacity is 0.
  setAlpha(hidden ? 1 / 255.0 : 1);
  gtk_widget_set_can_target(widgetOf(*this), !hidden);
  // This also makes uncoveredLayers pass over the view, so although it is marked as opaque it no
  // longer keeps the keyboard from the layers beneath.
  gtk_widget_set_can_focus(widgetOf(*this), !hidden);
  if (!hidden) gtk_widget_grab_focus(GTK_WIDGET(engine_->view()));
}

}  // namespace platform
