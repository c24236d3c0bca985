/*
 * Boots the whole game on a simulated device set to Russian, steps frames until the main menu is
 * reached, then opens two dialogues and compares their texts with the Russian ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "content/bundles/bundle_dialogs.h"
#include "content/localization/localization_manager.h"
#include "engine/ui/text.h"
#include "framework/panels/quit_menu.h"
#include "framework/panels/warning_panel.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// The part is a path below the panel's object. It must exist and carry a Text, as both results are
// dereferenced directly.
std::string TextOf(WarningPanel& panel, const char* part) {
  return panel.GetObject().Find(part)->GetComponent<ui::Text>()->Value;
}

// The game hands the panels its language and its texts, and the bundle downloads their dialogues.
TEST(PanelLanguageTest, ARussianDeviceGetsRussianPanelsFromTheGamesOwnTexts) {
  TempFolder data;
  platform::SimulatedPlatform::Options options;
  options.data_folder = data.Path();
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  options.resource_root = std::string(source ? source : ".") + "/assets";
  platform::SimulatedPlatform device(options);
  // Set before the game is built and booted, so that start-up already finds a Russian device.
  device.GetDevice().GetFacts().language = "ru";
  Game game(device);
  std::string error;
  ASSERT_TRUE(game.Boot(error)) << error;
  constexpr int kMaxFrames = 60 * 10;
  for (int frame = 0; frame < kMaxFrames && SceneLoaderBase::GetCurrentSceneName() != "MainMenu"; ++frame)
    game.Frame();
  ASSERT_EQ(LocalizationManager::GetLanguage(), Languages::Language::Russian);

  BundleDialogs::ShowUpdateRequired();
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(TextOf(*WarningPanel::Current(), "Panel/Title"), "Вышло важное обновление!");
  // With the first panel hidden, the next IsShown can hold only if the quit dialogue opened a
  // panel itself.
  WarningPanel::Hide();

  Object::Create("Menu")->AddComponent<QuitMenu>()->ShowQuitDialogue();
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(TextOf(*WarningPanel::Current(), "Panel/Message"), "Закончим играть?");
}

}  // namespace
}  // namespace engine
