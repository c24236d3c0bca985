#pragma once
#include "engine/core/color.h"

namespace engine {

// Anything whose colour a tween may change: a sprite, a material's tint, a text.
class ColourTarget {
 public:
  virtual ~ColourTarget() = default;
  virtual Color TweenColour() const = 0;
  virtual void SetTweenColour(Color colour) = 0;
};

}  // namespace engine
