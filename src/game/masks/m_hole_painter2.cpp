#include "game/masks/m_hole_painter2.h"

#include <algorithm>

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

}  // namespace

void mHolePainter2::OnStart() {
  const int size = std::max(1, texture_size);
  texture = std::make_unique<Image>(size, size, kWhite);
  renderer_ = GetComponent<MeshRenderer>();
  if (MeshRenderer* renderer = renderer_.Get()) {
    renderer->Material.SetTexture(kSliceGuide, texture.get());
    renderer->Material.SetTexture("albedo", texture.get());
    renderer->Material.SetFloat("albedo_alpha", 1);
    renderer->Material.SetFloat(kAlpha, 0);
  }
}

void mHolePainter2::OnUpdate() {
  const Input::Pointer* primary = Input::Get().Primary();
  if (!isEnabled || !primary || !primary->down) return;
  Scratch(primary->position);
}

void mHolePainter2::Scratch(glm::vec2 screen) {
  const Camera* camera = CurrentCamera.Get();
  if (!camera || !texture) return;
  const std::optional<ColliderHit> hit = Physics::Raycast(camera->ScreenPointToRay(screen), kReach);
  if (!hit || !hit->object || !dynamic_cast<const MeshCollider*>(hit->collider)) return;
  const MeshRenderer* hit_renderer = hit->object->GetComponent<MeshRenderer>();
  if (!hit_renderer || hit->object->Name() != GetObject().Name()) return;
  const int x = TexelOf(hit->texture_coord.x, texture->Width());
  const int y = TexelOf(hit->texture_coord.y, texture->Height());
  if (Grey(texture->Get(x, y)) == 0) return;
  if (const Object* fx = holefx.Get()) {
    Object* copy = Instantiate(*fx, &GetObject(), false);
    copy->GetTransform().SetPosition(hit->point);
    copy->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    copy->SetActive(true);
  }
  texture->Set(x, y, kBlack);
  if (!hiding_ && CleaningPercent() >= percent_to_hide) {
    hiding_ = true;
    StartTask(HideElement());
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
  if (CleaningEnd) CleaningEnd();
  isEnabled = false;
  World::Get().Destroy(GetObject());
  StopAllTasks();
}

}  // namespace engine
