#pragma once

#include "platform/system_opener.h"
#include "platform/url.h"

namespace zelto {

/// Opens an address in another application.
class URLOpening {
 public:
  virtual ~URLOpening() = default;

  virtual bool canOpenURL(const platform::URL&) = 0;
  /// Returns at once; a failure is not reported.
  virtual void open(const platform::URL&) = 0;
};

class UIApplicationURLOpener final : public URLOpening {
 public:
  bool canOpenURL(const platform::URL& url) override { return platform::systemOpener().canOpenURL(url); }
  void open(const platform::URL& url) override { platform::systemOpener().open(url, nullptr); }
};

}  // namespace zelto
