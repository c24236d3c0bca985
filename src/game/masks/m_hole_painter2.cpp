#include "game/masks/m_hole_painter2.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The layer's material: the guide is its picture and, through its alpha, its holes.
constexpr const char* kSliceGuide = "_SliceGuide";
constexpr const char* kAlpha = "_Alpha";

int Grey(Image::Texel t) { return (int(t.r) + int(t.g) + int(t.b)) / 3; }

// A coordinate of 1 lies on the far edge, which belongs to the last texel.
int TexelOf(float coordinate, int size) {
  return std::clamp(static_cast<int>(coordinate * size), 0, size - 1);
}

// The cover of a fluffy layer at (u, v), both 0 to 1: full in the middle, thinning softly to an
// oval rim that swells and dips around its edge like a tuft, and a little uneven inside.
float SoftCover(float u, float v) {
  const glm::vec2 p{u * 2 - 1, v * 2 - 1};
  const float r = glm::length(p);
  const float angle = std::atan2(p.y, p.x);
  const float rim = 0.9f + 0.06f * std::sin(angle * 5 + 0.7f) + 0.04f * std::sin(angle * 9 + 2.1f);
  const float edge = std::clamp((rim - r) / 0.45f, 0.0f, 1.0f);
  const float tufts = 0.88f + 0.12f * std::sin(u * 23 + 1.3f) * std::sin(v * 19 + 0.4f);
  return edge * edge * (3 - 2 * edge) * tufts;
}

}  // namespace

void mHolePainter2::OnStart() {
  const int size = std::max(1, texture_size);
  texture = std::make_unique<Image>(size, size, kWhite);
  picture_ = std::make_unique<Image>(size * kPictureTexels, size * kPictureTexels, kWhite);
  if (soft_cover) {
    const int side = picture_->Width();
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        Image::Texel t = kWhite;
        t.a = static_cast<std::uint8_t>(SoftCover((x + 0.5f) / side, (y + 0.5f) / side) * 255);
        picture_->Set(x, y, t);
      }
  }
  renderer_ = GetComponent<MeshRenderer>();
  if (MeshRenderer* renderer = renderer_.Get()) {
    renderer->Material.SetTexture(kSliceGuide, texture.get());
    renderer->Material.SetTexture("albedo", picture_.get());
    renderer->Material.SetFloat("albedo_alpha", 1);
    renderer->Material.SetFloat(kAlpha, 0);
  }
}

void mHolePainter2::OnUpdate() {
  const Input::Pointer* primary = Input::Get().Primary();
  if (!isEnabled || !primary || !primary->down) {
    last_rub_.reset();
    held_pointer_.reset();
    return;
  }
  // The finger's whole way since the last frame, not only where it is now: a slow device sees a
  // stroke in fewer frames, farther apart, and the stroke must rub as much.
  constexpr float kScreenStep = 4;  // pixels between the points of the way that are looked at
  const bool continues = held_pointer_ == primary->id && !primary->pressed;
  held_pointer_ = primary->id;
  const glm::vec2 to = primary->position;
  const glm::vec2 from = continues ? to - primary->delta : to;
  const int steps = 1 + static_cast<int>(glm::distance(from, to) / kScreenStep);
  for (int i = 1; i <= steps; ++i) Scratch(from + (to - from) * (float(i) / float(steps)));
}

void mHolePainter2::Scratch(glm::vec2 screen) {
  const Camera* camera = CurrentCamera.Get();
  if (!camera || !texture) return;
  const std::optional<ColliderHit> hit = Physics::Raycast(camera->ScreenPointToRay(screen), kReach);
  const bool on_layer = hit && hit->object && dynamic_cast<const MeshCollider*>(hit->collider) &&
                        hit->object->GetComponent<MeshRenderer>() &&
                        hit->object->Name() == GetObject().Name();
  if (!on_layer) {
    last_rub_.reset();  // off the layer, the stroke ends; back on it, another begins
    return;
  }
  // With the left shift key held the finger puts a scratched texel back, and does nothing else.
  if (Input::Get().KeyHeld(platform::Key::LeftShift)) {
    last_rub_.reset();
    const int x = TexelOf(hit->texture_coord.x, texture->Width());
    const int y = TexelOf(hit->texture_coord.y, texture->Height());
    if (Grey(texture->Get(x, y)) == 0) texture->Set(x, y, kWhite);
    return;
  }
  if (Rub(hit->texture_coord, hit->point) && !hiding_ && CleaningPercent() >= percent_to_hide) {
    hiding_ = true;
    StartTask(HideElement());
  }
}

bool mHolePainter2::Rub(glm::vec2 uv, glm::vec3 point) {
  // Stamps at most half a brush apart, so a quick stroke leaves no gaps and scratches every texel
  // on its way, however few frames it took; a far jump starts anew.
  constexpr float kFarJump = 0.25f;  // of the layer's side
  const float step = kBrushRadius * 0.5f / float(texture->Width());
  const bool along = last_rub_ && glm::distance(last_rub_->uv, uv) < kFarJump;
  const RubbedPlace from = along ? *last_rub_ : RubbedPlace{uv, point};
  last_rub_ = RubbedPlace{uv, point};
  const int stamps = 1 + static_cast<int>(glm::distance(from.uv, uv) / step);
  bool scratched = false;
  for (int i = 1; i <= stamps; ++i) {
    const float f = float(i) / float(stamps);
    const glm::vec2 at = from.uv + (uv - from.uv) * f;
    Stamp(at);
    const int x = TexelOf(at.x, texture->Width());
    const int y = TexelOf(at.y, texture->Height());
    if (Grey(texture->Get(x, y)) == 0) continue;
    texture->Set(x, y, kBlack);
    scratched = true;
    if (const Object* fx = holefx.Get()) {
      Object* copy = Instantiate(*fx, &GetObject(), false);
      copy->GetTransform().SetPosition(from.point + (point - from.point) * f);
      copy->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
      copy->SetActive(true);
    }
  }
  return scratched;
}

void mHolePainter2::Stamp(glm::vec2 uv) {
  const float scale = float(picture_->Width());
  const float radius = kBrushRadius * kPictureTexels;
  const glm::vec2 centre = uv * scale;
  // A soft round brush: bare in its middle, thinning out over a rim nearly as wide as the brush, so
  // that a stroke wipes a trail with soft sides and round ends, never a hard-edged strip.
  const float rim = radius * 0.9f;
  const float reach = radius + rim * 0.5f + 1;
  for (int y = static_cast<int>(centre.y - reach); y <= static_cast<int>(centre.y + reach); ++y) {
    for (int x = static_cast<int>(centre.x - reach); x <= static_cast<int>(centre.x + reach); ++x) {
      const float d = glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre);
      const float linear = std::clamp((d - radius) / rim + 0.5f, 0.0f, 1.0f);
      const float cover = linear * linear * (3 - 2 * linear);
      Image::Texel t = picture_->Get(x, y);
      t.a = static_cast<std::uint8_t>(std::min<float>(t.a, cover * 255));
      picture_->Set(x, y, t);
    }
  }
}

float mHolePainter2::CleaningPercent() const {
  if (!texture || texture->Empty()) return 0;
  int black = 0;
  for (int y = 0; y < texture->Height(); ++y)
    for (int x = 0; x < texture->Width(); ++x) black += Grey(texture->Get(x, y)) == 0;
  return float(black) / float(texture->Width() * texture->Height());
}

Task mHolePainter2::HideElement() {
  while (true) {
    cur_time += Time::Delta();
    const float alpha = std::clamp(cur_time / showing_time, 0.0f, 1.0f);
    if (MeshRenderer* renderer = renderer_.Get()) {
      renderer->Material.SetFloat(kAlpha, alpha);
      glm::vec4 tint = renderer->Material.Colour("tint", glm::vec4(1));
      tint.a = 1 - alpha;
      renderer->Material.SetColour("tint", tint);
    }
    if (cur_time >= showing_time) break;
    co_await NextFrame();
  }
  // A copy runs, so that the callback may clear or replace itself.
  if (std::function<void()> end = CleaningEnd) end();
  isEnabled = false;
  World::Get().Destroy(GetObject());
  StopAllTasks();
}

}  // namespace engine
