/*
 * Exercises the main menu: which logo shows, how opening it swaps the running sounds for the menu
 * music, what a play button stores, and two small animations. The sound fixture records each start
 * in a list with clip, group and time, so sound tests clear that list and then read what a step
 * added. The menu is built by a helper inside the tests that need it, which lets a test set up
 * sounds beforehand.
 */
#include <gtest/gtest.h>

#include "content/localization/language_choice.h"
#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/map/map_characters.h"
#include "game/menu/animation_button.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/play_button.h"

namespace engine {
namespace {

using Languages::Language;
constexpr double kFrame = testing::FrameworkDriver::kFrame;

struct MainMenuTest : testing::SoundTest {
  MainMenuTest() {
    AddClip(MainMenuController::kMusic, 5);
    AddClip("m-24", 5);
    AddClip("bedJump", 0.5);
    AddClip("SMEH_01", 0.5);
    World::Get().SetActiveScene(World::Get().CreateScene("MainMenu"));
    english = Object::Create("English");
    russian = Object::Create("Russian");
    driver.Frames(2);
  }
  // The object stays inactive until both logos are assigned, so the menu first becomes active with
  // its list complete. Russian is second in that list, and the order matters to the logo test.
  MainMenuController* Menu() {
    Object* object = Object::Create("MainMenu");
    object->SetActive(false);
    auto* menu = object->AddComponent<MainMenuController>();
    menu->logos = {english, russian};
    object->SetActive(true);
    return menu;
  }
  Object* english = nullptr;
  Object* russian = nullptr;
};

TEST_F(MainMenuTest, TheLogoOfTheLanguageShowsElseTheEnglishOne) {
  MainMenuController* menu = Menu();
  struct Case {
    Language language;
    bool english_shown;
  };
  // German has no logo of its own here and falls back to the English one; exactly one logo is
  // active in each case.
  for (const Case& c :
       {Case{Language::Russian, false}, Case{Language::German, true}, Case{Language::English, true}}) {
    menu->ChangeLogo(c.language);
    EXPECT_EQ(english->ActiveSelf(), c.english_shown) << static_cast<int>(c.language);
    EXPECT_EQ(russian->ActiveSelf(), !c.english_shown);
  }
  // From here the change arrives through the language event instead of a direct call. Once the
  // menu is inactive, the English event must leave the Russian logo as it was.
  Languages::OnLangChange().Invoke(Language::Russian);
  EXPECT_TRUE(russian->ActiveSelf());
  menu->GetObject().SetActive(false);  // a closed menu no longer follows
  Languages::OnLangChange().Invoke(Language::English);
  EXPECT_TRUE(russian->ActiveSelf());
}

TEST_F(MainMenuTest, OpeningSilencesEverySoundAndTheMusicFollowsATenthLater) {
  // The same clip plays as voice and as music, so both groups have to fall silent. Clearing the
  // list afterwards leaves the menu music as the single start to be found.
  AudioController::PlaySound("m-24", StreamGroup::VOICE);
  AudioController::PlayMusic("m-24");
  driver.Frame();
  began.clear();
  const double opened = Time::RealNow();
  Menu();
  driver.Frame();
  EXPECT_FALSE(AudioController::IsSoundPlaying("m-24", StreamGroup::VOICE));
  EXPECT_FALSE(AudioController::IsSoundPlaying("m-24", StreamGroup::MUSIC));
  driver.Seconds(0.5);
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].clip, MainMenuController::kMusic);
  EXPECT_EQ(began[0].group, "MUSIC");
  // The delay of 0.1 s is met on a frame boundary, hence a tolerance of three frames.
  EXPECT_NEAR(began[0].at - opened, 0.1, 3 * kFrame);
}

TEST_F(MainMenuTest, APlayButtonStoresItsSkillBeforeTheSceneChange) {
  Object* object = Object::Create("PlayButtonAdvanced");
  auto* button = object->AddComponent<PlayButton>();
  button->skill = Skill::Advanced;
  button->target = Scenes::SceneLocations;
  PointerEventData click;
  button->OnPointerClick(click);
  // The default of -1 tells a missing key from a stored skill. No frame runs after the click, so
  // the value has to be stored within the click itself.
  EXPECT_EQ(Application::GetPlatform().GetSettings().GetInt("skill", -1), 1);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(MainMenuTest, PulseAlternatesUpAndBackEachHalfSecond) {
  Object* object = Object::Create("Pulse");
  object->GetTransform().SetLocalScale({2, 2, 2});
  object->AddComponent<AnimationButton>();
  driver.Frame();
  // From a scale of 2 the pulse peaks at 2.4, a factor of 1.2, and is back at 2 half a second
  // later. The 0.06 allows for sampling a little off the turning point.
  for (float want : {2.4f, 2.0f, 2.4f, 2.0f}) {
    driver.Seconds(0.5);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, want, 0.06f);
  }
}

TEST_F(MainMenuTest, EveryFourthJumpOfTheGirlSoundsWithALaugh) {
  Object* object = Object::Create("Pirta");
  auto* girl = object->AddComponent<GameCharacter_PirtaMap>();
  for (int jump = 1; jump <= 8; ++jump) {
    began.clear();
    girl->OnJumpAnimEvent();
    driver.Frame();
    // Jumps 4 and 8 start two sounds together; the six others start none.
    EXPECT_EQ(began.size(), jump % 4 == 0 ? 2u : 0u) << jump;
  }
  began.clear();
  SceneLoaderBase::SwitchToScene("SceneLocations");
  ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
  // Jump 12 would be due to sound, but a scene is loading, so nothing starts. The counter then
  // reads 6, not the 12 calls made, so it is no plain total of jumps.
  for (int jump = 9; jump <= 12; ++jump) girl->OnJumpAnimEvent();
  driver.Frame();
  EXPECT_TRUE(began.empty());
  EXPECT_EQ(girl->counter, 6);
}

}  // namespace
}  // namespace engine
