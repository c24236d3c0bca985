#pragma once
#include "engine/scene/component.h"

namespace engine {

// The base of the components that show bundle content: with bundles off it removes itself as
// soon as it is made; otherwise it sets itself up through Init.
class BundleBehaviour : public Component {
 public:
  void OnCreate() override;

 protected:
  virtual void Init() = 0;
};

}  // namespace engine
