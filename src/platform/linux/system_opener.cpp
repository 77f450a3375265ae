#include "platform/system_opener.h"

#include <gdk/gdk.h>

#include <algorithm>

#include "platform/linux/glib_support.h"
#include "platform/linux/renderer.h"
#include "platform/main_queue.h"
#include "platform/replaceable.h"
#include "platform/text.h"

namespace platform {
namespace {

// A page must not get a file manager to open local files, or to mount a share and offer it the user's credentials.
bool reachesFileSystem(std::string_view scheme) {
  constexpr std::string_view schemes[] = {
      "admin",        "afc",     "afp",     "archive", "burn",  "cdda",   "cifs",     "computer", "dav",    "dav+sd",
      "davs",         "davs+sd", "desktop", "dns-sd",  "file",  "fish",   "ftp",      "ftpis",    "ftps",   "gdrive",
      "google-drive", "gphoto2", "mtp",     "network", "nfs",   "obex",   "onedrive", "recent",   "remote", "sftp",
      "smb",          "ssh",     "starred", "tar",     "trash", "webdav", "webdavs",  "zip",
  };
  return std::ranges::find(schemes, scheme) != std::end(schemes);
}

Owned<GAppInfo> handlerFor(const URL& url) {
  const std::string scheme = lowercased(url.scheme().value_or(""));
  if (scheme.empty() || reachesFileSystem(scheme)) return nullptr;
  return Owned<GAppInfo>(g_app_info_get_default_for_uri_scheme(scheme.c_str()));
}

Owned<GAppLaunchContext> launchContext() {
  // The display's context lets the other application take the focus.
  GdkDisplay* display = gdk_display_get_default();
  Owned<GAppLaunchContext> context(display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display))
                                           : g_app_launch_context_new());
  for (const char* name : rendererVariables()) g_app_launch_context_unsetenv(context.get(), name);
  return context;
}

// Not g_app_info_launch_default_for_uri: without a handler, that opens the address as a local file.
bool launch(const URL& url) {
  const auto handler = handlerFor(url);
  std::string address = url.absoluteString();
  GList addresses{.data = address.data()};
  return handler && g_app_info_launch_uris(handler.get(), &addresses, launchContext().get(), nullptr);
}

class DesktopOpener final : public SystemOpener {
 public:
  bool canOpenURL(const URL& url) override { return handlerFor(url) != nullptr; }

  void open(const URL& url, Completion completion) override {
    const bool success = launch(url);
    if (completion) mainQueue().async([success, completion = std::move(completion)] { completion(success); });
  }
};

}  // namespace

SystemOpener& systemOpener() { return Replacement<SystemOpener>::orElse<DesktopOpener>(); }

}  // namespace platform
