#include "game/core/game_scene_manager.h"

#include <gtest/gtest.h>

#include "framework/scenes/scene_loader_base.h"
#include "game/touch_stage.h"

namespace engine {
namespace {

class Story : public GameSceneManager {
 public:
  int set_up = 0;
  void Open() { UpdateControllState(true); }

 protected:
  void AwakeInit() override { ++set_up; }
};

class Prop : public Component {
 public:
  bool control = false;
  void OnControl(bool enabled) { control = enabled; }
};

TEST(GameSceneManagerTest, TheSetUpRunsOnceAndTheControlStateReachesOnlyLivingProps) {
  testing::TouchStage stage;
  Story* story = Object::Create("Story")->AddComponent<Story>();
  EXPECT_EQ(story->set_up, 1);
  Prop* prop = Object::Create("Cup")->AddComponent<Prop>();
  Object* gone = Object::Create("Gone");
  GameSceneManager::ControlStateUpdated().Add(prop, &Prop::OnControl);
  GameSceneManager::ControlStateUpdated().Add(gone->AddComponent<Prop>(), &Prop::OnControl);
  World::Get().Destroy(*gone);
  stage.driver.Frame();
  story->Open();
  EXPECT_TRUE(prop->control);
  EXPECT_EQ(GameSceneManager::ControlStateUpdated().Count(), 1u);
}

TEST(GameSceneManagerTest, TheBackKeyAsksForTheMap) {
  testing::TouchStage stage;
  Object::Create("Story")->AddComponent<Story>();
  stage.driver.Frame();
  stage.Key(platform::Key::Back);
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "SceneLocations");
}

}  // namespace
}  // namespace engine
