#pragma once

#include <string_view>

#include "analytics/client/plugin.h"

namespace zelto {

/// Posted when the user has answered the question of consent; the user info holds the answer under "status".
inline constexpr std::string_view IDFAQueryComplete = "IDFAQueryComplete";

/// Asks for consent to tracking, and writes its state into every analytics event.
class IDFACollection final : public analytics::Plugin {
 public:
  static IDFACollection& shared();

  void askForPermission();

  Stage stage() const override { return Stage::enrichment; }
  std::optional<analytics::Event> execute(std::optional<analytics::Event>) override;

 private:
  IDFACollection() = default;
};

}  // namespace zelto
