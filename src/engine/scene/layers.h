#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

// The 32 layers of objects, by name. Culling masks and ray casts select by layer.
class Layers {
 public:
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerName(int layer);
  static uint32_t Mask(std::string_view name) {
    int l = NameToLayer(name);
    return l < 0 ? 0 : 1u << l;
  }
  // Names a free layer; the built-in ones are Default, TransparentFX, Ignore Raycast, Water, UI.
  static void Define(int layer, std::string name);
  static void Reset();
};

}  // namespace engine
