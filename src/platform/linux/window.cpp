#include "platform/window.h"

#include <optional>

#include "platform/bundle.h"
#include "platform/linux/keyboard.h"
#include "platform/linux/widgets.h"
#include "platform/notification_center.h"

namespace platform {
namespace {

UIWindow* theWindow = nullptr;

/// A style sheet of the program's resources, applied to the whole display while it lives.
class StyleSheet {
 public:
  explicit StyleSheet(std::string_view resource) {
    const std::string css = Bundle::resource(resource).value();
    gtk_css_provider_load_from_data(provider_.get(), css.data(), std::ssize(css));
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(provider_.get()),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  ~StyleSheet() {
    gtk_style_context_remove_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(provider_.get()));
  }

 private:
  Owned<GtkCssProvider> provider_{gtk_css_provider_new()};
};

bool hasVisibleDialog(GtkWindow* window) {
  const Owned<GList, g_list_free> windows(gtk_window_list_toplevels());
  for (GList* other = windows.get(); other; other = other->next) {
    const bool isDialog = gtk_window_get_transient_for(GTK_WINDOW(other->data)) == window;
    if (isDialog && gtk_widget_get_visible(GTK_WIDGET(other->data))) return true;
  }
  return false;
}

}  // namespace

struct UIWindow::Frame {
  StyleSheet style{"platform/linux/style.css"};
  std::optional<StyleSheet> colors;
  Owned<GtkWindow> window = retain(GTK_WINDOW(adw_window_new()));
  bool isInBackground = false;
  Signals signals;

  // The application is in the background while the user works in another one's window.
  void activityDidChange() {
    const bool inBackground = !gtk_window_is_active(window.get()) && !hasVisibleDialog(window.get());
    if (std::exchange(isInBackground, inBackground) == inBackground) return;
    NotificationCenter::standard().post(
        {inBackground ? UIApplicationDidEnterBackgroundNotification : UIApplicationWillEnterForegroundNotification});
  }
};

UIWindow* UIWindow::keyWindow() { return theWindow; }

UIWindow::UIWindow(std::shared_ptr<UIViewController> rootViewController)
    : rootViewController_(std::move(rootViewController)) {
  // The view comes first, so that its web process starts while the style sheets are read.
  GtkWidget* stage = widgetOf(*rootViewController_->stage());
  adw_init();
  frame_ = std::make_unique<Frame>();
  theWindow = this;
  GtkWindow* window = frame_->window.get();
  gtk_window_set_application(window, GTK_APPLICATION(g_application_get_default()));
  gtk_window_set_title(window, "Zelto");
  gtk_window_set_default_size(window, 390, 844);
  gtk_widget_set_size_request(GTK_WIDGET(window), 320, 400);
  ignoreEchoedTabs(GTK_WIDGET(window));
  frame_->signals.connect(window, "notify::is-active",
                          [this](GtkWindow*, GParamSpec*) { frame_->activityDidChange(); });

  GtkWidget* header = adw_header_bar_new();
  gtk_widget_add_css_class(header, "flat");
  gtk_widget_set_vexpand(stage, true);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_append(GTK_BOX(column), header);
  gtk_box_append(GTK_BOX(column), stage);
  adw_window_set_content(ADW_WINDOW(window), column);
}

UIWindow::~UIWindow() {
  theWindow = nullptr;
  gtk_window_destroy(frame_->window.get());
}

void UIWindow::makeKeyAndVisible() { gtk_window_present(frame_->window.get()); }

// By colours of our own: forcing the toolkit's colour scheme would also force every page's `prefers-color-scheme`, and
// a page that had once been dark could never follow the desktop back.
void UIWindow::setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) {
  if (std::exchange(style_, style) == style) return;
  frame_->colors.reset();
  if (style == UIUserInterfaceStyle::light) frame_->colors.emplace("platform/linux/light.css");
  if (style == UIUserInterfaceStyle::dark) frame_->colors.emplace("platform/linux/dark.css");
}

}  // namespace platform
