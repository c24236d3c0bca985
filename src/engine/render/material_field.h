#pragma once
#include "engine/render/material.h"
#include "engine/scene/field_codec.h"

namespace engine {

// A material in scene data: named colours, floats and pictures (PNG resources),
//   Material: {colours: {tint: "#E8666A"}, floats: {emission: 0.2}, textures: {albedo: "pictures/star.png"}}
template <>
struct FieldCodec<Material> {
  static void Read(const YAML::Node& n, Material& v, LoadContext& c);
  static void Copy(const Material& from, Material& to, const CloneMap&) { to = from; }
};

}  // namespace engine
