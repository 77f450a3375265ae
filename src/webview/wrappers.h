/*
 * Puts abstract protocols in front of a web view's configuration, its preferences and its content
 * controller, and implements them with thin wrappers around the platform's objects. The wrappers
 * hold references and no settings of their own, so a write through a protocol lands directly in
 * the wrapped object. The configuration wrapper owns the other two and hands out plain pointers to
 * them. Callers therefore have to keep that wrapper alive while they use those pointers, and the
 * platform's configuration has to outlive them all.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web_configuration.h"

/// The set-up reaches a web view's configuration through these protocols, so that it can run on the mock web view too.
namespace zelto {

// Carries no operations. It only lets a script pass through the protocol, and the receiving
// controller has to find out the concrete class itself. The virtual destructor is what makes that
// dynamic cast possible.
class ZeltoUserScriptDelegate {
 public:
  virtual ~ZeltoUserScriptDelegate() = default;
};

class ZeltoUserContentControllerDelegate {
 public:
  virtual ~ZeltoUserContentControllerDelegate() = default;

  // The handler is taken as a weak pointer, so registering it does not keep it alive.
  virtual void add(std::weak_ptr<platform::WKScriptMessageHandler>, std::string_view name) = 0;
  virtual void addUserScript(const ZeltoUserScriptDelegate&) = 0;
};

class ZeltoWebPreferencesDelegate {
 public:
  virtual ~ZeltoWebPreferencesDelegate() = default;

  // The settings are returned as references to be assigned through, which spares a getter and a
  // setter for each.
  virtual bool& javaScriptCanOpenWindowsAutomatically() = 0;
  virtual bool& standalone() = 0;
};

class ZeltoWebViewConfigurationDelegate {
 public:
  virtual ~ZeltoWebViewConfigurationDelegate() = default;

  // This pointer and the next may be null for an implementation that has no such part, so callers
  // test them before use.
  virtual ZeltoUserContentControllerDelegate* zeltoUserContentController() = 0;
  virtual ZeltoWebPreferencesDelegate* zeltoPreferences() = 0;
  virtual bool& limitsNavigationsToAppBoundDomains() = 0;
  virtual bool& allowsInlineMediaPlayback() = 0;
  virtual std::optional<std::string>& applicationNameForUserAgent() = 0;
};

// One object serves both sides: the platform can store it as its own script, and the protocol can
// carry it.
class ZeltoUserScript final : public platform::WKUserScript, public ZeltoUserScriptDelegate {
 public:
  ZeltoUserScript(std::string text, platform::WKUserScriptInjectionTime time, bool forMainFrameOnly) {
    source = std::move(text);
    injectionTime = time;
    isForMainFrameOnly = forMainFrameOnly;
  }
};

class ZeltoUserContentController final : public ZeltoUserContentControllerDelegate {
 public:
  explicit ZeltoUserContentController(platform::WKUserContentController& wrapped) : userContentController_(wrapped) {}

  void add(std::weak_ptr<platform::WKScriptMessageHandler> handler, std::string_view name) override {
    // A second handler under the same name replaces the first.
    userContentController_.scriptMessageHandlers[std::string(name)] = std::move(handler);
  }

  void addUserScript(const ZeltoUserScriptDelegate& script) override {
    // Only the concrete script class can be stored, and a script of another class is passed over
    // silently. The script is copied, so the caller may pass a temporary.
    if (const auto* own = dynamic_cast<const ZeltoUserScript*>(&script)) {
      userContentController_.userScripts.push_back(*own);
    }
  }

 private:
  platform::WKUserContentController& userContentController_;
};

class ZeltoWebPreferences final : public ZeltoWebPreferencesDelegate {
 public:
  explicit ZeltoWebPreferences(platform::WKPreferences& wrapped) : preferences_(wrapped) {}

  bool& javaScriptCanOpenWindowsAutomatically() override { return preferences_.javaScriptCanOpenWindowsAutomatically; }
  bool& standalone() override { return preferences_.standalone; }

 private:
  platform::WKPreferences& preferences_;
};

// The constructor binds the two inner wrappers to parts of the same configuration object, so all
// three act on one set of settings.
class ZeltoWebViewConfiguration final : public ZeltoWebViewConfigurationDelegate {
 public:
  explicit ZeltoWebViewConfiguration(platform::WKWebViewConfiguration& wrapped)
      : configuration_(wrapped),
        userContentController_(wrapped.userContentController),
        preferences_(wrapped.preferences) {}

  // Points into this object and is valid only as long as it lives. The same goes for the
  // preferences.
  ZeltoUserContentControllerDelegate* zeltoUserContentController() override { return &userContentController_; }
  ZeltoWebPreferencesDelegate* zeltoPreferences() override { return &preferences_; }
  bool& limitsNavigationsToAppBoundDomains() override { return configuration_.limitsNavigationsToAppBoundDomains; }
  bool& allowsInlineMediaPlayback() override { return configuration_.allowsInlineMediaPlayback; }
  std::optional<std::string>& applicationNameForUserAgent() override {
    return configuration_.applicationNameForUserAgent;
  }

 private:
  platform::WKWebViewConfiguration& configuration_;
  ZeltoUserContentController userContentController_;
  ZeltoWebPreferences preferences_;
};

}  // namespace zelto
