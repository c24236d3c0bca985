#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// The bear's ground floor holds three episodes as object groups, all switched off in the scene;
// at creation this switches on the one that the map asked for (LevelGrumokHouse: 0 the living
// room, 1 the kitchen, 2 bedtime, which is also the answer when nothing was asked). A group's
// story script comes first in its list, so it exists before any of its props is created.
class SceneManager_GrumokHouse_FirstFlour : public Component {
 public:
  static constexpr int kDefaultEpisode = 2;

  std::vector<Ref<Object>> LivingRoom;
  std::vector<Ref<Object>> Kitchen;
  std::vector<Ref<Object>> Sleep;

  void OnCreate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("LivingRoom", &SceneManager_GrumokHouse_FirstFlour::LivingRoom);
    d.Field("Kitchen", &SceneManager_GrumokHouse_FirstFlour::Kitchen);
    d.Field("Sleep", &SceneManager_GrumokHouse_FirstFlour::Sleep);
  }
};

}  // namespace engine
