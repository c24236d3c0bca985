/*
 * Listens for the back key between enable and disable, and routes it to Action, which requests the
 * scene.
 */
#include "framework/widgets/switch_back_to_scene.h"

#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/key_listener.h"

namespace engine::widgets {

void SwitchBackToScene::OnEnable() {
  KeyListener::AddKey(platform::Key::Back, this, &SwitchBackToScene::ProcessKey);
}

void SwitchBackToScene::OnDisable() { KeyListener::RemoveOnKeyPressed(this, &SwitchBackToScene::ProcessKey); }

void SwitchBackToScene::ProcessKey(platform::Key key) {
  if (key == platform::Key::Back) Action();
}

void SwitchBackToScene::Action() {
  // A set name goes to the loader's string form and wins over target_scene; the enum form serves
  // only when it is empty.
  if (sceneName.empty())
    SceneLoader::SwitchToScene(target_scene, -1);
  else
    SceneLoaderBase::SwitchToScene(sceneName, -1);
}

}  // namespace engine::widgets
