#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// A callback that runs `work(owner, arguments...)` if the owner still exists by then, and does nothing otherwise.
template <class Owner, class Work>
auto whileAlive(std::weak_ptr<Owner> owner, Work work) {
  return [owner = std::move(owner), work = std::move(work)](auto&&... arguments) {
    if (const auto alive = owner.lock()) std::invoke(work, *alive, std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace platform
