#include "game/masks/mask_alpha.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image_library.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"

namespace engine {

void MaskAlphaBase::OnCreate() {
  if (Object* d = dust.Get()) dustRenderer_ = Ref<MeshRenderer>(d->GetComponent<MeshRenderer>());
}

void MaskAlphaBase::OnStart() { Begin(); }

void MaskAlphaBase::Begin() {
  drawing_ = true;
  if (!dustRenderer_)
    if (Object* d = dust.Get()) dustRenderer_ = Ref<MeshRenderer>(d->GetComponent<MeshRenderer>());
  if (MeshRenderer* renderer = dustRenderer_.Get()) {
    SetDustAlpha(1);
    renderer->Material.SetTexture(kMaskTex, &render_texture_);
  }
  image_shown = image_showing = false;
  clear_gl = true;
  newHolePosition.reset();
}

void MaskAlphaBase::SetDustAlpha(float alpha) {
  MeshRenderer* renderer = dustRenderer_.Get();
  if (!renderer) return;
  renderer->Material.SetFloat(kAlpha, alpha);
  glm::vec4 tint = renderer->Material.Colour("tint", glm::vec4(1));
  tint.a = alpha;
  renderer->Material.SetColour("tint", tint);
}

void MaskAlphaBase::Init() {
  screen_rect = {};
  if (MeshRenderer* renderer = dustRenderer_ ? dustRenderer_.Get() : nullptr) {
    if (std::shared_ptr<const MeshData> mesh = renderer->Data(); mesh && !mesh->vertices.empty()) {
      const glm::mat4& to_world = renderer->GetObject().GetTransform().LocalToWorld();
      glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const MeshVertex& v : mesh->vertices) {
        const glm::vec2 p(to_world * glm::vec4(v.position, 1));
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      screen_rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
  }
  Begin();
}

void MaskAlphaBase::StartMask() {
  if (!dustRenderer_)
    if (Object* d = dust.Get()) dustRenderer_ = Ref<MeshRenderer>(d->GetComponent<MeshRenderer>());
  Init();
  width = height = kMaskSize;
  percent_to_show = kPercentToShow;
  is_ready = true;
}

void MaskAlphaBase::ShowImage() {
  cur_time = 0;
  image_shown = false;
  image_showing = true;
}

void MaskAlphaBase::Release() {
  drawing_ = false;
  image_shown = image_showing = false;
}

void MaskAlphaBase::OnClick(glm::vec2 screen_position) {
  newHolePosition.reset();
  if (image_showing || image_shown || !is_ready) return;
  const Camera* camera = currentCamera.Get();
  const Object* d = dust.Get();
  if (!camera || !d) return;
  // At the depth of the dust: its distance along the camera's view, as a screen point's z.
  const float depth = camera->WorldToScreenPoint(d->GetTransform().Position()).z;
  HoleAt(camera->ScreenToWorldPoint({screen_position, depth}));
}

void MaskAlphaBase::HoleAt(glm::vec3 world) {
  newHolePosition.reset();
  if (image_showing || image_shown || !is_ready) return;
  Log::Info(fmt::format("({:.2f}, {:.2f}, {:.2f})", world.x, world.y, world.z));
  if (screen_rect.width <= 0 || screen_rect.height <= 0 || !screen_rect.Contains(world)) return;
  newHolePosition = glm::vec2((world.x - screen_rect.x) * float(width) / screen_rect.width,
                              (world.y - screen_rect.y) * float(height) / screen_rect.height);
}

void MaskAlpha::OnClick(glm::vec3 position) { HoleAt(position + glm::vec3(0, 0, offestZ)); }

Image MaskAlphaBase::CutHole(glm::ivec2 imageSize, glm::vec2 imageLocalPosition) {
  const Image* stamp = eraser.empty() ? nullptr : ImageLibrary::Get().Find(eraser);
  if (stamp && stamp->Width() > 0 && stamp->Height() > 0 && imageSize.x > 0 && imageSize.y > 0) {
    const int ew = stamp->Width(), eh = stamp->Height();
    // The stamp's rectangle in the mask's unit square, drawn over the mask's own texels: a white
    // quad carrying the whole eraser picture, blended over what is there.
    const float left = (imageLocalPosition.x - ew / 2.0f) / float(imageSize.x);
    const float bottom = (imageLocalPosition.y - eh / 2.0f) / float(imageSize.y);
    const float across = float(ew) / float(imageSize.x), up = float(eh) / float(imageSize.y);
    const int w = render_texture_.Width(), h = render_texture_.Height();
    for (int y = 0; y < h; ++y) {
      const float v = ((y + 0.5f) / float(h) - bottom) / up;
      if (v < 0 || v >= 1) continue;
      for (int x = 0; x < w; ++x) {
        const float u = ((x + 0.5f) / float(w) - left) / across;
        if (u < 0 || u >= 1) continue;
        const float source = stamp->Get(static_cast<int>(u * ew), static_cast<int>(v * eh)).a / 255.0f;
        Image::Texel t = render_texture_.Get(x, y);
        const float alpha = source + t.a / 255.0f * (1 - source);
        const auto grey = [&](std::uint8_t c) {
          return static_cast<std::uint8_t>(std::lround(255 * source + c * (1 - source)));
        };
        render_texture_.Set(x, y, {grey(t.r), grey(t.g), grey(t.b), std::uint8_t(std::lround(alpha * 255))});
      }
    }
  }
  Image copy(std::max(imageSize.x, 0), std::max(imageSize.y, 0));
  for (int y = 0; y < copy.Height(); ++y)
    for (int x = 0; x < copy.Width(); ++x) copy.Set(x, y, render_texture_.Get(x, y));
  return copy;
}

float MaskAlphaBase::CleaningPercent(const Image& texture) const {
  if (width <= 0 || height <= 0) return 0;
  int stamped = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) stamped += texture.Get(x, y).a != 0;
  return float(stamped) / float(width * height);
}

void MaskAlphaBase::OnLateUpdate() {
  if (!drawing_ || image_showing || image_shown) return;
  if (clear_gl) {
    clear_gl = false;
    render_texture_.Fill({0, 0, 0, 0});
  }
  if (!newHolePosition) return;
  const float share = CleaningPercent(CutHole({width, height}, *newHolePosition));
  if (share >= percent_to_show) ShowImage();
}

void MaskAlphaBase::OnUpdate() {
  if (!image_showing) return;
  cur_time += Time::Delta();
  SetDustAlpha(std::clamp(1 - cur_time / showing_time, 0.0f, 1.0f));
  if (cur_time < showing_time) return;
  is_ready = false;
  image_shown = true;
  image_showing = false;
  if (std::function<void()> end = CleaningEnd) end();
}

void MaskAlphaPicture::OnUpdate() {
  const Input::Pointer* primary = Input::Get().Primary();
  if (primary && primary->down) OnClick(primary->position);
  MaskAlphaBase::OnUpdate();
}

}  // namespace engine
