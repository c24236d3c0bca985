#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

// Fits the camera on its object to the screen's shape, once at creation: the first entry of the
// table whose ratio is not above the screen's says how far the view keeps its height (type 0)
// or the default shape's width (type 2), and the orthographic size, or a perspective camera's
// vertical field of view, follows. A screen of the default shape keeps the camera as it is.
class SmartAspectRatio : public Component {
 public:
  struct Aspect {
    int x = 16;
    int y = 9;
    float type = 0;  // 0 keeps the height, 2 keeps the default view's width, between them mixes
  };

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects = DefaultAspects();  // searched in order

  static std::vector<Aspect> DefaultAspects();
  // The orthographic size (or the tangent of half a field of view) for a view of width over
  // height `aspect`.
  static float SizeForAspect(float size, float aspect, float fraction, float default_aspect);

  void OnCreate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("defaultAspectX", &SmartAspectRatio::defaultAspectX);
    d.Field("defaultAspectY", &SmartAspectRatio::defaultAspectY);
    d.Field("aspects", &SmartAspectRatio::aspects);
  }

 private:
  // The entry for this screen, or none; `stop` when the screen has the default shape.
  const Aspect* Choose(int width, int height, bool& stop, float& default_ratio) const;
};

// Scene data writes an entry as {x: 4, y: 3, type: 1}.
template <>
struct FieldCodec<SmartAspectRatio::Aspect> {
  static void Read(const YAML::Node& n, SmartAspectRatio::Aspect& v, LoadContext& c);
  static void Copy(const SmartAspectRatio::Aspect& from, SmartAspectRatio::Aspect& to, const CloneMap&) {
    to = from;
  }
};

}  // namespace engine
