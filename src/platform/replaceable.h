#pragma once

#include <utility>

namespace platform {

/// Puts another instance in the place of a system service for as long as it lives. Only tests make one.
template <class Service>
class Replacement {
 public:
  explicit Replacement(Service& instance) : previous_(std::exchange(current_, &instance)) {}
  ~Replacement() { current_ = previous_; }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  /// The instance in use: the replacement if there is one, else the one `System`, made on first use.
  template <class System>
  static Service& orElse() {
    if (current_) return *current_;
    static System system;
    return system;
  }

 private:
  static inline Service* current_ = nullptr;
  Service* previous_;
};

}  // namespace platform
