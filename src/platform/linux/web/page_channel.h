#pragma once

#include <webkit/webkit.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/linux/glib_support.h"
#include "platform/web_configuration.h"

namespace platform {

/// The one way from a page to this process: a message handler in a script world that the page cannot enter. The
/// scripts beside this file run there and report lines of words, the first word being the topic.
class PageChannel {
 public:
  enum class Frames { main, all };

  /// The words of a report, read from the front.
  class Report {
   public:
    explicit Report(std::string_view text) : rest_(text) {}
    std::string_view word();
    bool flag() { return word() == "true"; }
    std::string_view rest() const { return rest_; }

   private:
    std::string_view rest_;
  };

  explicit PageChannel(WebKitUserContentManager*);

  /// Runs `<topic>.js` at the start of every document, and hands what it reports to `listener`.
  void listen(const std::string& topic, Frames, std::function<void(Report)> listener);
  /// Runs a script at the start of every document, in the page's own world.
  void addPageScript(const std::string& source);
  /// Runs the application's script in a third world, apart from both.
  void addUserScript(const WKUserScript&);

 private:
  void add(const WKUserScript&, const char* world);

  WebKitUserContentManager* content_;
  std::map<std::string, std::function<void(Report)>, std::less<>> listeners_;
  Signals signals_;
};

/// The text of a script that lies beside this file.
std::string engineScript(const std::string& name);

}  // namespace platform
