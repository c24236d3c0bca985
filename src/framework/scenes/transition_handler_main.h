#pragma once
#include <memory>

#include "engine/scene/scene_loading.h"
#include "framework/scenes/transition_handler.h"

namespace engine {

// The default scene change: loads its target in place of the loaded scenes behind the curtain,
// reporting 0.01, the waiting resources' progress, then the load's progress plus 0.05, then 1.
class TransitionHandlerMain : public TransitionHandler {
 public:
  TransitionHandlerMain(std::string scene, float duration) : TransitionHandler(std::move(scene), duration) {}
  TransitionHandler& AllowSceneActivation(bool allow) override;
  using TransitionHandler::AllowSceneActivation;

 protected:
  void PrepareTransition() override;
  Task LoadAction() override;

 private:
  void ChangeScene();
  static Task Load(std::shared_ptr<TransitionHandlerMain> self);

  std::shared_ptr<SceneOperation> operation_;
};

// A change that first replaces the current scene by the empty scene "None", asks the offers
// there, then loads its target.
class TransitionViaEmpty : public TransitionHandler {
 public:
  explicit TransitionViaEmpty(std::string scene) : TransitionHandler(std::move(scene), -1) {}
  TransitionHandler& AllowSceneActivation(bool allow) override;
  using TransitionHandler::AllowSceneActivation;

 protected:
  void PrepareTransition() override;
  Task LoadAction() override;

 private:
  void SceneFaded();
  static Task EmptyScene(std::shared_ptr<TransitionViaEmpty> self);
  static Task Load(std::shared_ptr<TransitionViaEmpty> self);

  std::string current_scene_;
  std::shared_ptr<SceneOperation> operation_;
};

}  // namespace engine
