#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "analytics/client/configuration.h"
#include "analytics/client/remote_settings.h"
#include "analytics/client/timeline.h"
#include "platform/main_queue.h"

namespace zelto::analytics {

/// Makes events and passes them through its plug-ins, among which is its own destination, "analytics".
class Client : public std::enable_shared_from_this<Client> {
 public:
  /// Whatever needs the network, or the caller's plug-ins, starts later, from the main queue.
  static std::shared_ptr<Client> make(Configuration);

  void add(std::shared_ptr<Plugin>);

  void track(const std::string& name, platform::Json properties = platform::Json::object());
  void identify(platform::Json traits);

  /// Random for each installation.
  static std::string anonymousId();
  const Configuration& configuration() const { return configuration_; }

 private:
  explicit Client(Configuration);
  void process(Event);

  Configuration configuration_;
  Timeline timeline_;
  RemoteSettings settings_;
  platform::Timer lifeCycleStart_;
};

}  // namespace zelto::analytics
