#pragma once
#include <cstdint>

#include "engine/scene/field_codec.h"

namespace engine {

// Which of the 32 layers something sees. Scene data gives either a number of bits or a list of
// layer names: `CullingMask: [Default, Water]`.
struct LayerMask {
  std::uint32_t bits = ~0u;

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const YAML::Node& n, LayerMask& v, LoadContext& c);
  static void Copy(const LayerMask& from, LayerMask& to, const CloneMap&) { to = from; }
};

}  // namespace engine
