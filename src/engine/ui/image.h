#pragma once
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/field_codec.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shape_bake.h"

namespace engine::ui {

// A picture (a PNG resource, or one handed over by code) or a plain colour on the rectangle,
// tinted; optionally with rounded corners, kept to the picture's aspect, or partly filled:
// linearly from an edge (origin 0 is left or bottom, 1 right or top) or round from the middle.
class Image : public Graphic {
 public:
  std::string Source;  // resource path; empty draws plain colour
  bool PreserveAspect = false;
  float CornerRadius = 0;  // canvas units
  FillMethod Fill = FillMethod::kNone;
  int FillOrigin = 0;  // linear fills; radial ones use RadialFrom
  RadialOrigin RadialFrom = RadialOrigin::kTop;
  bool FillClockwise = true;
  float FillAmount = 1;

  // A picture owned elsewhere that outlives this component; takes the place of Source.
  void SetPicture(const engine::Image* picture) { picture_ = picture; }
  const engine::Image* Picture(UiPaint& paint) const;

  void Emit(const DrawPlace& place, UiPaint& paint) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Source", &Image::Source);
    d.Field("Color", &Image::Tint);
    d.Field("RaycastTarget", &Image::RaycastTarget);
    d.Field("PreserveAspect", &Image::PreserveAspect);
    d.Field("CornerRadius", &Image::CornerRadius);
    d.Field("Fill", &Image::Fill);
    d.Field("FillOrigin", &Image::FillOrigin);
    d.Field("RadialFrom", &Image::RadialFrom);
    d.Field("FillClockwise", &Image::FillClockwise);
    d.Field("FillAmount", &Image::FillAmount);
  }

 private:
  const engine::Image* picture_ = nullptr;
  // The shape drawn last, kept while nothing about it changes.
  std::unique_ptr<engine::Image> baked_;
  ShapeSpec baked_spec_;
  const engine::Image* baked_from_ = nullptr;
  std::uint64_t baked_revision_ = 0;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::FillMethod> {
  static constexpr std::pair<const char*, ui::FillMethod> kNames[] = {
      {"None", ui::FillMethod::kNone},
      {"Horizontal", ui::FillMethod::kHorizontal},
      {"Vertical", ui::FillMethod::kVertical},
      {"Radial360", ui::FillMethod::kRadial360}};
};
template <>
struct EnumNames<ui::RadialOrigin> {
  static constexpr std::pair<const char*, ui::RadialOrigin> kNames[] = {{"Bottom", ui::RadialOrigin::kBottom},
                                                                        {"Right", ui::RadialOrigin::kRight},
                                                                        {"Top", ui::RadialOrigin::kTop},
                                                                        {"Left", ui::RadialOrigin::kLeft}};
};
}  // namespace engine
