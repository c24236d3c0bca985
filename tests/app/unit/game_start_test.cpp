#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "app/vibration_stand_in.h"
#include "content/sound/audio_controller.h"
#include "content/sound/vibration.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/const_settings.h"
#include "platform/files.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

constexpr int kMaxFrames = 60 * 30;

// The handler is a plain function, so its flag lives outside the fixture and has to be cleared
// before a test waits for it.
bool screen_obscured = false;
void NoteScreenObscured() { screen_obscured = true; }

// The whole game booted on the stepped platform, over one data folder that outlives a run, so
// that a second run is the same device after a restart.
class GameStartTest : public ::testing::Test {
 protected:
  struct Run {
    Run(const std::string& data, const std::string& identity) : device(Options(data)), game(device) {
      device.GetDevice().GetFacts().platform_name = identity;
      if (identity == "android") VibrationStandIn::Register(device.GetDevice().Plugins(), data + "/data");
    }
    void Boot() {
      std::string error;
      ASSERT_TRUE(game.Boot(error)) << error;
    }
    template <class F>
    bool FramesUntil(F condition) {
      // The condition is tested before each frame and once more for the result, so it must bear
      // repeated calls. If it already holds, no frame runs; otherwise it gets up to 1800.
      for (int i = 0; i < kMaxFrames && !condition(); ++i) game.Frame();
      return condition();
    }
    static platform::SimulatedPlatform::Options Options(const std::string& data) {
      platform::SimulatedPlatform::Options o;
      o.data_folder = data;
      const char* source = std::getenv("LAMPLIGHT_SOURCE");
      o.resource_root = std::string(source ? source : ".") + "/assets";
      return o;
    }
    platform::SimulatedPlatform device;
    Game game;
  };

  // The stand-in's lines so far.
  std::string Vibrations() { return platform::ReadWholeFile(VibrationsFile()).value_or(""); }
  std::string VibrationsFile() {
    platform::SimulatedPlatform probe(Run::Options(data_.Path()));
    return probe.GetFiles().DataFolder() + "/" + VibrationStandIn::kFileName;
  }

  TempFolder data_;
};

TEST_F(GameStartTest, AStoredChoiceOfNoVibrationHoldsAfterARestart) {
  {
    // The inner block destroys the first game and device before the second launch opens the same
    // folder.
    Run first(data_.Path(), "android");
    first.Boot();
    EXPECT_TRUE(Vibration::IsEnabled());
    Vibration::Vibrate(20);
    Vibration::SetEnabled(false, /*save_settings=*/true);
    first.game.Frame();  // the store is saved on the next frame
  }
  Run second(data_.Path(), "android");
  second.Boot();
  EXPECT_FALSE(Vibration::IsEnabled());
  Vibration::Vibrate(30);
  Vibration::SetEnabled(true, /*save_settings=*/true);
  Vibration::Vibrate(40);
  // The first launch left the 20 and the second the 40; the 30 was asked for while vibration was
  // off and leaves no line.
  EXPECT_EQ(Vibrations(), "vibrate 20 ms\nvibrate 40 ms\n");
  EXPECT_EQ(Vibration::ValidState(), Vibration::kOn);  // the stand-in never fails
}

TEST_F(GameStartTest, OnLinuxVibrationQuietlyDoesNothing) {
  Run run(data_.Path(), "linux");
  run.Boot();
  Vibration::Vibrate(20);
  EXPECT_TRUE(Vibration::IsEnabled());
  EXPECT_FALSE(std::filesystem::exists(VibrationsFile()));
  EXPECT_TRUE(run.device.GetDevice().Calls().empty());
}

TEST_F(GameStartTest, AStandInIgnoresADurationThatIsNoNumber) {
  Run run(data_.Path(), "android");
  bool ok = false;
  // "12ms" and "1e3" begin with digits, so reading just the leading number would wrongly write a
  // line for them.
  for (const char* bad : {"", "12ms", "-4", "../x", "1e3"})
    run.device.GetDevice().CallStatic(Vibration::kPluginClass, Vibration::kVibrateMethod, {bad}, ok);
  run.device.GetDevice().CallStatic(Vibration::kPluginClass, Vibration::kVibrateMethod, {"7"}, ok);
  EXPECT_EQ(Vibrations(), "vibrate 7 ms\n");
}

TEST_F(GameStartTest, ASoundAskedForUnderTheFirstSceneChangeWaitsForTheLoad) {
  Run run(data_.Path(), "linux");
  run.Boot();
  screen_obscured = false;
  SceneLoaderBase::OnScreenObscured().Add(&NoteScreenObscured);
  ASSERT_TRUE(run.FramesUntil([] { return screen_obscured; }));
  // The same sound is asked for twice, so the different answers come from the scene change and not
  // from a missing clip.
  EXPECT_FALSE(AudioController::PlaySound("Button - Click").IsPlaying());
  ASSERT_TRUE(run.FramesUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
  EXPECT_TRUE(AudioController::PlaySound("Button - Click").IsPlaying());
}

TEST_F(GameStartTest, OnIosTheStoreLinksCarryTheNumberOfTheShippedStoreRecord) {
  Run run(data_.Path(), "ios");
  run.device.GetDevice().GetFacts().application_id = "org.lamplight.game";  // the record's bundle
  run.Boot();
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "1000000001");
  EXPECT_NE(ConstSettings::GetApplicationMarketURL().find("1000000001"), std::string::npos);
}

}  // namespace
}  // namespace engine
