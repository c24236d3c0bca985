#pragma once
#include "engine/core/color.h"
#include "engine/render/scene_frame.h"
#include "engine/scene/component.h"

namespace engine {

// The soft contact shadow of a movable thing: two violet blobs on the floor straight under the
// object, a wide pale one and a small dense one, that follow it wherever it is carried and
// fade as it is lifted.
class BlobShadow : public Component, public Drawable {
 public:
  float Radius = 0.5f;              // metres at the object's own size: about the thing's own
  float FloorHeight = 0;            // world y of the floor
  float FadeHeight = 1.5f;          // metres above the floor where the blobs have gone
  float Strength = 1;               // 0..1
  Color Colour{1, 1.05f, 0.8f, 1};  // what the darkening takes away; more blue kept reads violet

  template <class D>
  static void Describe(D& d) {
    d.Field("Radius", &BlobShadow::Radius);
    d.Field("FloorHeight", &BlobShadow::FloorHeight);
    d.Field("FadeHeight", &BlobShadow::FadeHeight);
    d.Field("Strength", &BlobShadow::Strength);
    d.Field("Colour", &BlobShadow::Colour);
  }

  void Collect(SceneFrame& out) const override;
};

}  // namespace engine
