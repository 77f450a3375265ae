#include "platform/linux/web/page_channel.h"

#include "platform/bundle.h"

namespace platform {
namespace {

constexpr const char* channelWorld = "platform";
constexpr const char* clientWorld = "client";

}  // namespace

std::string_view PageChannel::Report::word() {
  const std::string_view first = rest_.substr(0, rest_.find(' '));
  rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
  return first;
}

PageChannel::PageChannel(WebKitUserContentManager* content) : content_(content) {
  signals_.connect(content, "script-message-received", [this](WebKitUserContentManager*, JSCValue* value) {
    const OwnedText text(jsc_value_to_string(value));
    Report report(text ? text.get() : "");
    if (const auto listener = listeners_.find(report.word()); listener != listeners_.end()) listener->second(report);
  });
  webkit_user_content_manager_register_script_message_handler(content, "channel", channelWorld);
}

void PageChannel::listen(const std::string& topic, Frames frames, std::function<void(Report)> listener) {
  listeners_[topic] = std::move(listener);
  // A script is a function of `report` that gives a function to add its event listeners. `document.open()` drops those
  // and runs all this again; adding the very same ones puts back what was lost, and doubles nothing. They are kept
  // under a symbol, since a page can define any name by giving it to an element.
  const std::string report =
      "(...words) => webkit.messageHandlers.channel.postMessage(`" + topic + " ${words.join(' ')}`)";
  const std::string source = "(self[Symbol.for('" + topic + "')] ||= (" + engineScript(topic) + ")(" + report + "))();";
  add({source, WKUserScriptInjectionTime::atDocumentStart, frames == Frames::main}, channelWorld);
}

void PageChannel::addPageScript(const std::string& source) { add({source}, nullptr); }
void PageChannel::addUserScript(const WKUserScript& script) { add(script, clientWorld); }

void PageChannel::add(const WKUserScript& wanted, const char* world) {
  const char* source = wanted.source.c_str();
  const auto where =
      wanted.isForMainFrameOnly ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
  const auto when = wanted.injectionTime == WKUserScriptInjectionTime::atDocumentStart
                        ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                        : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      world ? webkit_user_script_new_for_world(source, where, when, world, nullptr, nullptr)
            : webkit_user_script_new(source, where, when, nullptr, nullptr));
  webkit_user_content_manager_add_script(content_, script.get());
}

std::string engineScript(const std::string& name) {
  return Bundle::resource("platform/linux/web/" + name + ".js").value();
}

}  // namespace platform
