/*
 * Turns the component's fields and its object's transform into one Sprite, appended to the frame
 * on each call.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/soft_textures.h"
#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::Collect(SceneFrame& out) const {
  const Transform& t = GetTransform();
  const glm::vec3 scale = t.LossyScale();
  Sprite s;
  s.position = t.Position();
  s.facing = Facing;
  s.size = Size * glm::vec2(scale.x, scale.y);
  // The axes are half extents while size is full: Size.x 2 at scale 3 gives an axis 3 long and a
  // size of 6.
  s.axis_u = t.Right() * (Size.x * scale.x * 0.5f);
  s.axis_v = t.Up() * (Size.y * scale.y * 0.5f);
  s.colour = Colour.Vec();
  s.texture = std::holds_alternative<std::monostate>(Picture) ? SoftTexture(Texture) : Picture;
  s.blend = Blend;
  s.depth_test = DepthTest;
  s.layer = GetObject().Layer();
  out.frame.sprites.push_back(s);
}

}  // namespace engine
