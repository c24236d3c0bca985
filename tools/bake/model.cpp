/*
 * Looks up the vertex material values and the default shading for a material kind; the reader
 * starts a part with that shading and lets the source's `shading` key replace it.
 */
#include "bake/model.h"

namespace bake {

glm::vec4 MaterialValues(MaterialKind kind) {
  switch (kind) {
    case MaterialKind::kMatte:
      return {0, 0.3f, 0, 1};
    case MaterialKind::kFelt:
      return {0, 1, 0, 1};
    case MaterialKind::kGloss:
      return {0.8f, 0.35f, 0, 1};
    case MaterialKind::kGlow:
      return {0, 0, 1, 1};
    case MaterialKind::kEye:
      return {0.25f, 0, 0.33f, 1};
    case MaterialKind::kInk:
      return {0, 0, 0, 1};
  }
  // Reached only by a value outside the enumerators, which gets the same values as ink.
  return {0, 0, 0, 1};
}

engine::Shading DefaultShading(MaterialKind kind) {
  switch (kind) {
    case MaterialKind::kFelt:
    case MaterialKind::kGloss:
    case MaterialKind::kEye:
      return engine::Shading::kPerPixel;
    default:
      return engine::Shading::kMatte;
  }
}

}  // namespace bake
