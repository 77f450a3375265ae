#pragma once

#include <memory>
#include <vector>

#include "analytics/client/plugin.h"

namespace zelto::analytics {

/// A client's plug-ins, and the way of an event through them: stage by stage, and within one as they were added.
class Timeline {
 public:
  Timeline() = default;
  ~Timeline();
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  void add(std::shared_ptr<Plugin>);
  void update(const platform::Json& settings) const;
  void process(Event) const;

 private:
  std::vector<std::shared_ptr<Plugin>> plugins_;
};

}  // namespace zelto::analytics
