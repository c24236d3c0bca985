#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/render/scene_frame.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

template <>
struct EnumNames<Blend> {
  static constexpr std::pair<const char*, Blend> kNames[] = {{"Alpha", Blend::kAlpha},
                                                             {"Additive", Blend::kAdditive},
                                                             {"Screen", Blend::kScreen},
                                                             {"Darken", Blend::kDarken}};
};
template <>
struct EnumNames<Sprite::Facing> {
  static constexpr std::pair<const char*, Sprite::Facing> kNames[] = {
      {"Camera", Sprite::Facing::kCamera},
      {"Oriented", Sprite::Facing::kOriented},
      {"FullView", Sprite::Facing::kFullView}};
};

// A picture in the world at the object's position, on the object's layer: facing the camera,
// lying in the object's own x-y plane (Oriented), or covering the whole view (FullView: the
// darkness of a room with the light out, fades).
class SpriteRenderer : public Component, public Drawable {
 public:
  Color Colour = Color::White();
  engine::Blend Blend = engine::Blend::kAlpha;
  Sprite::Facing Facing = Sprite::Facing::kCamera;
  glm::vec2 Size{1, 1};  // metres, before the object's scale
  std::string Texture;   // a built-in soft texture ("blob", "glow"); plain when empty
  bool DepthTest = true;
  TextureRef Picture{};  // set by code; used in place of Texture when set

  template <class D>
  static void Describe(D& d) {
    d.Field("Colour", &SpriteRenderer::Colour);
    d.Field("Blend", &SpriteRenderer::Blend);
    d.Field("Facing", &SpriteRenderer::Facing);
    d.Field("Size", &SpriteRenderer::Size);
    d.Field("Texture", &SpriteRenderer::Texture);
    d.Field("DepthTest", &SpriteRenderer::DepthTest);
  }

  void Collect(SceneFrame& out) const override;
};

}  // namespace engine
