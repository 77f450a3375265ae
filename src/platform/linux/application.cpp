/*
 * Runs the GTK application and turns each command line it receives into a call on a single Scene.
 * The first call creates the scene's delegate and window, and shows the window from an idle
 * callback; later calls hand their links to that delegate and bring the window forward. SIGINT and
 * SIGTERM end the main loop through g_application_quit.
 */
#include "platform/application.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>

#include "platform/bundle.h"
#include "platform/console.h"
#include "platform/linux/glib_support.h"
#include "platform/linux/renderer.h"
#include "platform/window.h"

namespace platform {
namespace {

std::vector<std::string> processArguments;

/// Turns the calls of the program into one scene: the first connects it, the later ones bring it links.
class Scene {
 public:
  explicit Scene(UIApplicationDelegate& delegate) : applicationDelegate_(delegate) {}
  ~Scene() {
    // A pending idle callback would otherwise run with a pointer to a destroyed scene.
    if (presentation_) g_source_remove(presentation_);
  }

  void handleCall(const UISceneConnectionOptions& options) {
    if (window_) {
      deliver(options);
      return window_->makeKeyAndVisible();
    }
    connect(options);
    // Showing the window takes a while, and the first load may be able to start before it, once its content filter
    // has been compiled.
    presentation_ = g_idle_add(
        +[](gpointer scene) {
          static_cast<Scene*>(scene)->present();
          return G_SOURCE_REMOVE;
        },
        this);
  }

 private:
  void connect(const UISceneConnectionOptions& options) {
    UISceneConfiguration configuration = applicationDelegate_.applicationConfigurationForConnecting();
    delegate_ = std::move(configuration.delegate);
    // The first call's options go to the delegate whole, so deliver serves only the later calls.
    delegate_->sceneWillConnect(options);
    window_.emplace(std::move(configuration.rootViewController));
  }

  void present() {
    // Returning G_SOURCE_REMOVE ends the source, so its id is cleared to keep the destructor from
    // removing it again.
    presentation_ = 0;
    window_->makeKeyAndVisible();
  }

  void deliver(const UISceneConnectionOptions& options) {
    if (options.shortcutItem) delegate_->windowScenePerformAction(*options.shortcutItem);
    for (const NSUserActivity& activity : options.userActivities) delegate_->sceneContinue(activity);
    if (!options.URLContexts.empty()) delegate_->sceneOpenURLContexts(options.URLContexts);
  }

  UIApplicationDelegate& applicationDelegate_;
  std::unique_ptr<UIWindowSceneDelegate> delegate_;
  std::optional<UIWindow> window_;
  guint presentation_ = 0;
};

std::vector<std::string> argumentsOf(GApplicationCommandLine* call) {
  int count = 0;
  // GLib allocates this array for the caller; the strings are copied into the vector before it is
  // freed.
  const Owned<char*, g_strfreev> arguments(g_application_command_line_get_arguments(call, &count));
  return {arguments.get(), arguments.get() + count};
}

gboolean quit(gpointer application) {
  g_application_quit(G_APPLICATION(application));
  // The source stays installed, so a repeated signal also arrives here.
  return G_SOURCE_CONTINUE;
}

}  // namespace

int UIApplicationMain(int argc, char** argv, UIApplicationDelegate& delegate) {
  processArguments.assign(argv, argv + argc);
  g_set_prgname("zelto");
  g_set_application_name("Zelto");
  chooseRenderer();

  // With this flag a later launch raises "command-line" in the instance that already runs.
  const Owned<GtkApplication> application(gtk_application_new(Bundle::identifier, G_APPLICATION_HANDLES_COMMAND_LINE));
  for (const int signal : {SIGINT, SIGTERM}) g_unix_signal_add(signal, quit, application.get());
  if (!gtk_init_check()) {
    console().warn("cannot open a display; start Zelto from a graphical session");
    return EXIT_FAILURE;
  }

  Scene scene(delegate);
  // Declared after the scene and so destroyed before it, as the handler below refers to the scene.
  Signals signals;
  signals.connect(application.get(), "command-line", [&](GApplication*, GApplicationCommandLine* call) {
    scene.handleCall(UISceneConnectionOptions::fromArguments(argumentsOf(call)));
    // Becomes the exit status of the launch that made this call.
    return EXIT_SUCCESS;
  });
  return g_application_run(G_APPLICATION(application.get()), argc, argv);
}

const std::vector<std::string>& ProcessInfo::arguments() { return processArguments; }

}  // namespace platform
