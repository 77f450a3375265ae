#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/url.h"

namespace platform {

class WKWebView;

enum class WKNavigationActionPolicy { cancel, allow, download };

enum class WKNavigationType { other = -1, linkActivated, formSubmitted, backForward, reload, formResubmitted };

struct WKNavigationAction {
  std::optional<URL> url;
  WKNavigationType navigationType = WKNavigationType::other;
  /// False when the action asks for a new window.
  bool hasTargetFrame = true;
  /// Known for clicks only. This and the next are the page's own word, and no ground for trust.
  bool sourceFrameIsMain = false;
  bool shouldPerformDownload = false;
  /// 0 unless a real press of a button or a finger set the action off.
  int syntheticClickType = 0;
};

/// The code of a load that was given up on purpose, not lost.
inline constexpr int NSURLErrorCancelled = -999;
/// The code of a load whose server did not answer in time.
inline constexpr int NSURLErrorTimedOut = -1001;

/// The domain of the failures that are the web view's own, not the network's.
inline constexpr const char* WKErrorDomain = "WKErrorDomain";

class WKDownloadDelegate;

struct WKDownload {
  std::weak_ptr<WKDownloadDelegate> delegate;
  /// As the server or the page gave it.
  std::string suggestedFilename;
  std::filesystem::path destination;
};

class WKDownloadDelegate {
 public:
  virtual ~WKDownloadDelegate() = default;

  /// Where to write. No file may be there: the engine would delete it.
  virtual std::filesystem::path downloadDecideDestination(const WKDownload&) = 0;
  /// The file is complete. A failed download is not reported, and leaves no file.
  virtual void downloadDidFinish(const WKDownload&) = 0;
};

/// Decides the navigations of all frames, and hears of the main frame's loads.
class WKNavigationDelegate {
 public:
  virtual ~WKNavigationDelegate() = default;

  virtual WKNavigationActionPolicy webViewDecidePolicy(WKWebView&, const WKNavigationAction&) = 0;
  virtual void webViewDidCommit(WKWebView&) {}
  virtual void webViewDidFinish(WKWebView&) {}
  virtual void webViewDidFailProvisionalNavigation(WKWebView&, const Error&) {}
  virtual void webViewDidFail(WKWebView&, const Error&) {}
  /// A download that gets no delegate here is dropped.
  virtual void webViewDidBecomeDownload(WKWebView&, WKDownload&) {}
};

class WKUIDelegate {
 public:
  virtual ~WKUIDelegate() = default;

  /// The page asked for a new window, and the policy allowed it. No window is ever made.
  virtual void webViewCreateWebView(WKWebView&, const WKNavigationAction&) = 0;
};

}  // namespace platform
