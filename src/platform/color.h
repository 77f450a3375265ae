#pragma once

namespace platform {

/// An opaque colour; each component runs from 0 to 1.
struct UIColor {
  double red = 1, green = 1, blue = 1;
};

}  // namespace platform
