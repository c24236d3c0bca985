#pragma once
#include <string>

#include "engine/scene/component.h"
#include "framework/scenes/scenes.h"
#include "platform/input.h"

namespace engine::widgets {

// The back key, while this is enabled, changes to a scene: sceneName when it is set, else
// target_scene. Scenes may also bind Action.
class SwitchBackToScene : public Component {
 public:
  std::string sceneName;
  Scenes target_scene = Scenes::None;

  void OnEnable() override;
  void OnDisable() override;
  void Action();

  template <class D>
  static void Describe(D& d) {
    d.Field("sceneName", &SwitchBackToScene::sceneName);
    d.Field("target_scene", &SwitchBackToScene::target_scene);
    d.Method("Action", &SwitchBackToScene::Action);
  }

 private:
  void ProcessKey(platform::Key key);
};

}  // namespace engine::widgets
