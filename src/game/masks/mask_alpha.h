#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace engine {

// Dust over a picture, rubbed off through a small mask: every rub stamps the eraser picture into
// the 80 x 80 mask, and once 60 % of the mask is stamped the dust fades over `showing_time` and
// `CleaningEnd` runs once. The dust's material gets the mask as "_MaskTex" (its stamped texels mark
// the rubbed-out places) and its opacity as "_Alpha". The mask is drawn in memory, after the
// frame's updates, as a mask camera would draw it after its render; StartMask arms it again.
// MaskAlpha is fed by the scene (a screen or a world point); MaskAlphaPicture follows the finger
// by itself while it is enabled.
class MaskAlphaBase : public Component {
 public:
  static constexpr int kMaskSize = 80;
  static constexpr float kPercentToShow = 0.6f;
  static constexpr const char* kAlpha = "_Alpha";
  static constexpr const char* kMaskTex = "_MaskTex";

  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower left corner
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  };

  Ref<Camera> currentCamera;                 // shows the dust; turns a screen point into a world point
  bool clear_gl = false;                     // the mask is cleared at its next drawing
  Rect screen_rect;                          // the dust's bounds in world x and y
  std::optional<glm::vec2> newHolePosition;  // a pending hole, in mask pixels
  int width = 0, height = 0;                 // the mask read back, in pixels
  float percent_to_show = 0;                 // stamped share at which the dust fades
  bool image_shown = false;                  // the dust has faded away
  bool image_showing = false;                // the dust is fading now
  bool is_ready = false;                     // rubs are taken
  float showing_time = 1;                    // seconds of the fade
  float cur_time = 0;                        // seconds into the fade
  Ref<Object> dust;
  std::string eraser;  // picture resource of one stamp, drawn at its own size in mask pixels
  std::function<void()> CleaningEnd;

  void StartMask();
  void Init();
  void SetPercentToShow(float value) { percent_to_show = value; }
  void ShowImage();
  void Release();
  // A touch at a screen point.
  void OnClick(glm::vec2 screen_position);
  // The eraser stamped at a point of the mask; the mask read back, imageSize texels from the origin.
  Image CutHole(glm::ivec2 imageSize, glm::vec2 imageLocalPosition);
  // The share of the picture's `width` x `height` texels that are not transparent.
  float CleaningPercent(const Image& texture) const;
  const Image& MaskTexture() const { return render_texture_; }
  bool IsDrawing() const { return drawing_; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 protected:
  void HoleAt(glm::vec3 world);

 private:
  void Begin();
  void SetDustAlpha(float alpha);

  Image render_texture_{kMaskSize, kMaskSize};
  Ref<MeshRenderer> dustRenderer_;
  bool drawing_ = false;  // the mask takes stamps
};

class MaskAlpha : public MaskAlphaBase {
 public:
  float offestZ = 0;  // added to the depth of a world point given to OnClick

  using MaskAlphaBase::OnClick;
  // A touch at a world point.
  void OnClick(glm::vec3 position);

  template <class D>
  static void Describe(D& d) {
    Fields(d);
    d.Field("offestZ", &MaskAlpha::offestZ);
  }
  template <class D>
  static void Fields(D& d) {
    d.Field("currentCamera", &MaskAlphaBase::currentCamera);
    d.Field("dust", &MaskAlphaBase::dust);
    d.Field("eraser", &MaskAlphaBase::eraser);
    d.Field("showing_time", &MaskAlphaBase::showing_time);
    d.Method("StartMask", &MaskAlphaBase::StartMask);
    d.Method("ShowImage", &MaskAlphaBase::ShowImage);
    d.Method("Release", &MaskAlphaBase::Release);
    d.Method("SetPercentToShow", &MaskAlphaBase::SetPercentToShow);
  }
};

// Follows the finger: each frame a finger is down on the screen, a touch there.
class MaskAlphaPicture : public MaskAlphaBase {
 public:
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    MaskAlpha::Fields(d);
  }
};

}  // namespace engine
