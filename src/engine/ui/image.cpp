/*
 * Turns an image element into at most one overlay quad. The rectangle is first shrunk to the
 * picture's aspect, then cut by a linear fill, and last the texture is swapped for a baked shape
 * when corners are rounded or a radial fill is partial. The baked shape is kept between frames and
 * made again when its spec, the picture or the picture's revision differs.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image_library.h"
#include "engine/render/overlay.h"

namespace engine::ui {

const engine::Image* Image::Picture(UiPaint& paint) const {
  if (picture_) return picture_;
  if (Source.empty() || !paint.images) return nullptr;
  return paint.images->Find(Source);
}

void Image::Emit(const DrawPlace& place, UiPaint& paint) {
  const engine::Image* picture = Picture(paint);
  UiRect rect = place.rect;
  if (PreserveAspect && picture && !picture->Empty() && rect.width > 0 && rect.height > 0) {
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    // The side that is too long shrinks and the rest is split evenly: a 200x100 rectangle with a
    // square picture becomes 100x100, moved right by 50.
    if (rect.width / rect.height > aspect) {
      const float w = rect.height * aspect;
      rect.x += (rect.width - w) * 0.5f;
      rect.width = w;
    } else {
      const float h = rect.width / aspect;
      rect.y += (rect.height - h) * 0.5f;
      rect.height = h;
    }
  }

  glm::vec4 uv{0, 0, 1, 1};
  const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
  if (Fill != FillMethod::kNone && amount <= 0) return;
  if (Fill == FillMethod::kHorizontal) {
    const float w = rect.width * amount;
    if (FillOrigin == 1) {
      // Filling from the right moves the left edge in, and the uv window moves with it, so the
      // picture is uncovered rather than squeezed.
      rect.x = rect.Right() - w;
      uv.x = 1 - amount;
    } else {
      uv.z = amount;
    }
    rect.width = w;
  } else if (Fill == FillMethod::kVertical) {
    const float h = rect.height * amount;
    if (FillOrigin == 1) {
      rect.y = rect.Top() - h;
      uv.w = amount;  // the top of the picture stays
    } else {
      // Picture v runs down from the top while the rectangle's y runs up, so a quarter fill from
      // the bottom shows v from 0.75 to 1.
      uv.y = 1 - amount;
    }
    rect.height = h;
  }

  OverlayQuad quad;
  quad.rect = rect.Vec();
  quad.uv_rect = uv;
  quad.colour = DrawColor(place.alpha).Vec();
  quad.clip = place.clip;
  quad.turn = place.turn;
  quad.pivot = place.pivot;
  if (picture) quad.texture = picture;

  const float radius = CornerRadius * place.units_to_pixels.x;
  const bool radial = Fill == FillMethod::kRadial360 && amount < 1;
  if (radius > 0 || radial) {
    ShapeSpec spec;
    // The bake needs whole pixels, and at least one each way even for a sliver.
    spec.width = std::max(1, static_cast<int>(std::lround(rect.width)));
    spec.height = std::max(1, static_cast<int>(std::lround(rect.height)));
    spec.corner_radius = radius;
    spec.radial = radial;
    spec.origin = RadialFrom;
    spec.clockwise = FillClockwise;
    spec.amount = amount;
    // The revision tells apart new content in a picture whose address is the same.
    const std::uint64_t revision = picture ? picture->Revision() : 0;
    if (!baked_ || !(spec == baked_spec_) || baked_from_ != picture || baked_revision_ != revision) {
      if (!baked_) baked_ = std::make_unique<engine::Image>();
      BakeShape(spec, picture, uv, *baked_);
      baked_spec_ = spec;
      baked_from_ = picture;
      baked_revision_ = revision;
    }
    quad.texture = static_cast<const engine::Image*>(baked_.get());
    // The bake has already applied the uv window, so the quad shows the whole of its result.
    quad.uv_rect = {0, 0, 1, 1};
  }
  paint.overlay->Add(quad);
}

}  // namespace engine::ui
