#pragma once
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The finger spreads or pinches at a place, one zoom a cycle; with a parent it rides on it.
class Zoom : public TutorialPrimitive<Zoom> {
 public:
  enum class ZoomType { In, Out };

  Zoom(glm::vec3 position, ZoomType type);
  Zoom(const Object& place, ZoomType type);

  // The finger becomes a child of `parent`.
  Zoom& SetParent(Object* parent);

 protected:
  void DefineAnimation() override;
  void CreateTweens() override;

 private:
  glm::vec3 tap_position_;
  ZoomType type_;
};

}  // namespace engine::tutorials
