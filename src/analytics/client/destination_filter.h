#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/client/plugin.h"

namespace zelto::analytics {

/// Keeps events from single destinations, by the rules in the remote settings:
///
///     {"destinationFilters": [{"destination": "attribution", "drop": {"type": "track", "event": "IDFAQuery"}}]}
///
/// A rule drops the events that have every text named in `drop`; an empty `drop` takes all. A malformed rule is
/// ignored.
class DestinationFilter final : public Plugin {
 public:
  Stage stage() const override { return Stage::enrichment; }
  void update(const platform::Json& settings) override;
  std::optional<Event> execute(std::optional<Event>) override;

 private:
  struct Rule {
    std::string destination;
    std::map<std::string, std::string> drop;

    bool matches(const Event&) const;
  };

  std::vector<Rule> rules_;
};

}  // namespace zelto::analytics
