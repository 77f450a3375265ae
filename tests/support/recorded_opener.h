#pragma once

#include <string>
#include <vector>

#include "platform/replaceable.h"
#include "platform/system_opener.h"

namespace test {

/// Takes the system opener's place. It has an application for every scheme but `unhandled:`.
class RecordedOpener final : public platform::SystemOpener {
 public:
  bool canOpenURL(const platform::URL& url) override { return url.scheme() != "unhandled"; }

  void open(const platform::URL& url, Completion completion) override {
    if (canOpenURL(url)) opened.push_back(url.absoluteString());
    if (completion) completion(canOpenURL(url));
  }

  std::vector<std::string> opened;

 private:
  platform::Replacement<SystemOpener> replacement_{*this};
};

}  // namespace test
