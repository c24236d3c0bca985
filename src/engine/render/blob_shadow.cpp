#include "engine/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/soft_textures.h"
#include "engine/scene/transform.h"

namespace engine {

void BlobShadow::Collect(SceneFrame& out) const {
  // Just above the floor so that the blobs do not fight it for depth.
  constexpr float kLift = 0.01f;
  // The wide pale blob and the dense core: size as a share of the radius, and how dark.
  constexpr struct { float scale, darkness; } kBlobs[] = {{2.2f, 0.42f}, {1.45f, 0.7f}};
  constexpr float kDepthSquash = 0.85f;  // a little shorter front to back, as seen from above

  const glm::vec3 at = GetTransform().Position();
  const float height = std::max(at.y - FloorHeight, 0.0f);
  const float fade = FadeHeight > 0 ? std::clamp(1 - height / FadeHeight, 0.0f, 1.0f) : 1.0f;
  const float strength = std::clamp(Strength, 0.0f, 1.0f) * fade;
  // A thing shrunk to nothing casts nothing: the radius grows and shrinks with it.
  const glm::vec3 size = GetTransform().LossyScale();
  const float radius = Radius * std::max(std::abs(size.x), std::abs(size.z));
  if (strength <= 0 || radius <= 0) return;
  for (const auto& blob : kBlobs) {
    Sprite s;
    s.position = {at.x, FloorHeight + kLift, at.z};
    s.facing = Sprite::Facing::kOriented;
    s.axis_u = {radius * blob.scale, 0, 0};
    s.axis_v = {0, 0, radius * blob.scale * kDepthSquash};
    const float a = blob.darkness * strength;
    s.colour = {Colour.r * a, Colour.g * a, Colour.b * a, 1};
    s.texture = SoftTexture("blob");
    s.blend = Blend::kDarken;
    s.layer = GetObject().Layer();
    out.frame.sprites.push_back(s);
  }
}

}  // namespace engine
