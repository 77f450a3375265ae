#pragma once

#include "platform/color.h"

namespace zelto {

/// Whether the colour's perceived brightness, from 0 to 1, is above the threshold.
constexpr bool isLight(const platform::UIColor& color, float threshold = 0.5F) {
  return threshold < static_cast<float>((color.red * 299 + color.green * 587 + color.blue * 114) / 1000);
}

}  // namespace zelto
