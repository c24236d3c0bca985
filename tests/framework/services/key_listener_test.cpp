#include "framework/services/key_listener.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_loading.h"
#include "framework/framework_driver.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

using platform::Key;

struct Listener : Tracked {
  std::vector<Key> heard;
  void Pressed(Key key) { heard.push_back(key); }
};

struct KeyListenerTest : ::testing::Test {
  TempFolder resources;
  testing::FrameworkDriver driver{resources.Path()};
  Listener listener;

  KeyListenerTest() {
    SceneLoading::Get().SetBuildList({"InitScene", "A"},
                                     [](const std::string&, Scene&, std::string&) { return true; });
    SceneLoading::Get().LoadNow("InitScene");
  }
  void Press(std::initializer_list<Key> keys) {
    for (Key key : keys) {
      platform::InputEvent down;
      down.type = platform::InputEvent::Type::KeyDown;
      down.key = key;
      driver.Platform().GetInput().Push(down);
    }
    driver.Frame();
  }
};

TEST_F(KeyListenerTest, WatchedKeysReachEveryListenerInListOrder) {
  KeyListener::AddKey(Key::Space, &listener, &Listener::Pressed);
  Press({Key::Space, Key::Back, Key::Enter});
  EXPECT_EQ(listener.heard, (std::vector<Key>{Key::Back, Key::Space}));
}

TEST_F(KeyListenerTest, KeyPressedDuringASceneChangeIsNeverReported) {
  KeyListener::AddOnKeyPressed(&listener, &Listener::Pressed);
  SceneLoaderBase::SwitchToScene("A");
  Press({Key::Back});
  for (int i = 0; i < 60 && SceneLoaderBase::IsLoadingLevel(); ++i) driver.Frame();
  ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "A");
  driver.Frames(2);  // still held
  EXPECT_TRUE(listener.heard.empty());
  Press({Key::Back});
  EXPECT_EQ(listener.heard, std::vector<Key>{Key::Back});
}

TEST_F(KeyListenerTest, PollsOnlyWhileSomeoneListens) {
  KeyListener::AddKey(Key::F12);
  EXPECT_FALSE(KeyListener::IsPolling());
  KeyListener::AddOnKeyPressed(&listener, &Listener::Pressed);
  EXPECT_TRUE(KeyListener::IsPolling());
  KeyListener::RemoveOnKeyPressed(&listener, &Listener::Pressed);
  EXPECT_FALSE(KeyListener::IsPolling());
  Press({Key::F12});
  KeyListener::AddOnKeyPressed(&listener, &Listener::Pressed);
  EXPECT_TRUE(KeyListener::IsPolling());
  Press({Key::F12});
  EXPECT_EQ(listener.heard, std::vector<Key>{Key::F12});
  EXPECT_EQ(KeyListener::Keys(), (std::vector<Key>{Key::Back, Key::F12}));
}

}  // namespace
}  // namespace engine
