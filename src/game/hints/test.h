#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/hints/finger_tutorial.h"

namespace engine {
class Object;
}

namespace engine::tutorials {

// The developers' tour of the hint finger: every step in turn on the places of `array` and
// `array2`, a thousand times round; a tap moves on to the next step.
class Test : public Component {
 public:
  std::vector<Ref<Object>> array, array2, array3;

  void OnCreate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("array", &Test::array);
    d.Field("array2", &Test::array2);
    d.Field("array3", &Test::array3);
  }

 private:
  // Moves on when a finger or the mouse went down this frame.
  void Check();

  std::unique_ptr<FingerTutorial> finger_;
};

}  // namespace engine::tutorials
