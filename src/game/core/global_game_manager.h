#pragma once
#include "engine/scene/component.h"

namespace engine {

// Quits the application on the back key, from whichever scene it was placed in onward.
class GlobalGameManager : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace engine
