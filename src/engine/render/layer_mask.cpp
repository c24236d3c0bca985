/*
 * Reads a layer mask from YAML, either as a plain number or by joining the bits of named layers.
 */
#include "engine/render/layer_mask.h"

#include "engine/scene/layers.h"

namespace engine {

void FieldCodec<LayerMask>::Read(const YAML::Node& n, LayerMask& v, LoadContext& c) {
  if (n.IsScalar()) {
    try {
      v.bits = n.as<std::uint32_t>();
    } catch (const YAML::Exception&) {
      c.Fail(n, "expected a number of layer bits or a list of layer names");
    }
    return;
  }
  if (!n.IsSequence()) return c.Fail(n, "expected a number of layer bits or a list of layer names");
  // The default mask has every bit set, so names must be added to zero. An empty list therefore
  // sees nothing.
  v.bits = 0;
  for (const auto& item : n) {
    const std::string name = item.IsScalar() ? item.Scalar() : "";
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) return c.Fail(item, "no layer '" + name + "'");
    // Layers 0 and 4 give 1 | 16 = 17; a repeated name changes nothing.
    v.bits |= 1u << layer;
  }
}

}  // namespace engine
