#pragma once
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// A scratch layer over a story prop: while the finger is held on the layer's mesh, the texels of
// its guide under the finger's way turn black and show holes there; once enough of the guide is
// black the layer fades away, reports that the prop is clean and is gone.
class mHolePainter2 : public Component {
 public:
  static constexpr float kReach = 10;  // metres from the camera that a finger scratches
  static constexpr Image::Texel kWhite{255, 255, 255, 255};
  static constexpr Image::Texel kBlack{0, 0, 0, 255};
  // The holes as drawn: this many picture texels to a guide texel, and the finger's width there.
  static constexpr int kPictureTexels = 4;
  static constexpr float kBrushRadius = 1.3f;  // guide texels

  std::function<void()> CleaningEnd;  // run once when the fade ends
  Ref<Camera> CurrentCamera;
  bool isEnabled = false;
  Ref<Object> holefx;      // copied at every newly scratched texel
  int texture_size = 32;   // the guide's width and height in texels
  float showing_time = 1;  // seconds of the fade
  float cur_time = 0;      // seconds into the fade
  float percent_to_hide = 0.055f;
  // A fluffy layer: its cover thins toward a soft, uneven oval rim instead of filling the square,
  // and the finger wipes it with a wide, soft brush.
  bool soft_cover = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { StopAllTasks(); }

  // The black share of the guide, 0 to 1.
  float CleaningPercent() const;
  const Image& Guide() const { return *texture; }
  const Image& Cover() const { return *picture_; }
  bool IsHiding() const { return hiding_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("CurrentCamera", &mHolePainter2::CurrentCamera);
    d.Field("isEnabled", &mHolePainter2::isEnabled);
    d.Field("holefx", &mHolePainter2::holefx);
    d.Field("texture_size", &mHolePainter2::texture_size);
    d.Field("showing_time", &mHolePainter2::showing_time);
    d.Field("percent_to_hide", &mHolePainter2::percent_to_hide);
    d.Field("soft_cover", &mHolePainter2::soft_cover);
  }

 private:
  // Where the finger rubbed: on the guide, and in the world.
  struct RubbedPlace {
    glm::vec2 uv;
    glm::vec3 point;
  };

  Task HideElement();
  void Scratch(glm::vec2 screen);
  // Rubs the layer along the finger's way from the last rubbed place to `uv` (at `point`): the
  // drawn cover clears and every guide texel passed turns black, with its effect. True when a
  // texel turned black.
  bool Rub(glm::vec2 uv, glm::vec3 point);
  void Stamp(glm::vec2 uv);

  std::unique_ptr<Image> texture;
  std::unique_ptr<Image> picture_;  // white, its alpha the layer's cover
  std::optional<RubbedPlace> last_rub_;
  std::optional<int> held_pointer_;  // the primary pointer held at the last frame
  Ref<MeshRenderer> renderer_;
  bool hiding_ = false;
};

}  // namespace engine
