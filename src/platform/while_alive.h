#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// Runs `work(owner, arguments...)` if the owner still exists, and does nothing otherwise.
template <class Owner, class Work, class... Arguments>
void ifAlive(const std::weak_ptr<Owner>& owner, const Work& work, Arguments&&... arguments) {
  if (const auto alive = owner.lock()) std::invoke(work, *alive, std::forward<Arguments>(arguments)...);
}

/// A callback for later that does the same, and does not keep the owner alive.
template <class Owner, class Work>
auto whileAlive(std::weak_ptr<Owner> owner, Work work) {
  return [owner = std::move(owner), work = std::move(work)](auto&&... arguments) {
    ifAlive(owner, work, std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace platform
