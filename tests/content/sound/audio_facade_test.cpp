/*
 * Exercises the static audio calls together with what sits on top of them: mute toggles, vibration
 * and the button click. The SoundTest base supplies clips, a driver that steps time and the list
 * began, which holds the clip, group and time of each start. Effects are read back from the
 * groups, the mixer, the settings store and the log. The device is not Android until a test calls
 * OnAndroid(), and vibration depends on that.
 */
#include <gtest/gtest.h>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_toggle.h"
#include "content/sound/audio_toggle_target.h"
#include "content/sound/button_click_sound.h"
#include "content/sound/sound_fixture.h"
#include "content/sound/vibration.h"
#include "engine/application.h"
#include "engine/scene/object.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/toggle.h"
#include "platform/platform.h"

namespace engine {
namespace {

using Toggles = AudioToggleTarget::Toggles;
constexpr double kFrame = testing::FrameworkDriver::kFrame;

struct AudioFacadeTest : testing::SoundTest {
  AudioFacadeTest() {
    // The second argument is the length in seconds; the timings expected below are built from
    // these values.
    AddClip("a", 1);
    AddClip("b", 1);
    AddClip("Button - Click", 0.1);
  }
  platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }
  // An Android device whose vibration plug-in writes down each call.
  void OnAndroid(bool with_plugin = true) {
    driver.Platform().GetDevice().GetFacts().platform_name = "android";
    // Leaves an Android device without the plug-in, which is the case where vibrating has to fail.
    if (!with_plugin) return;
    driver.Platform().GetDevice().Plugins().RegisterPlugin(Vibration::kPluginClass, Vibration::kVibrateMethod,
                                                           [this](const std::vector<std::string>& args) {
                                                             // The first argument is the duration as text, so the
                                                             // tests compare strings such as "10".
                                                             vibrations.push_back(args.at(0));
                                                             return std::string();
                                                           });
  }
  std::vector<std::string> vibrations;
};

TEST_F(AudioFacadeTest, NamesWithAnIntervalWaitBeforeEachName) {
  const double start = Time::RealNow();
  PlayingSound queue =
      AudioController::PlaySound(std::vector<std::string>{"a", "b"}, StreamGroup::VOICE, 0.5f);
  // Several names give one handle for the whole queue, which stays live until the last clip has
  // ended.
  ASSERT_TRUE(queue.IsSequence());
  ASSERT_TRUE(RunUntil([&] { return !queue.IsLive(); }, 5));
  ASSERT_EQ(began.size(), 2u);
  EXPECT_EQ(began[0].group, "VOICE");
  EXPECT_NEAR(began[0].at - start, 0.5, 3 * kFrame);
  // The interval comes before the second name too: 0.5 s wait, 1 s of "a", 0.5 s wait, so "b"
  // begins at 2 s. The tolerance grows because each step of the queue may wait for the next frame.
  EXPECT_NEAR(began[1].at - start, 0.5 + 1 + 0.5, 4 * kFrame);
}

TEST_F(AudioFacadeTest, LoopPlaysUntilStoppedAndNeverCompletes) {
  bool completed = false;
  const float left =
      AudioController::PlaySound("a", nullptr, StreamGroup::FX, 1, true, 1, [&] { completed = true; });
  // The call returns the time left, which is the full 1 s of the clip right after the start.
  EXPECT_NEAR(left, 1, 1e-3);
  // Runs past the clip's end three times; a sound that did not loop would have completed by now.
  driver.Seconds(3.5);
  EXPECT_TRUE(AudioController::IsSoundPlaying("a", StreamGroup::FX));
  EXPECT_EQ(AudioController::StopSound("a", StreamGroup::FX), 1);
  // Gives a late completion two frames to show up, since stopping a loop must not count as
  // completing it.
  driver.Frames(2);
  EXPECT_FALSE(completed);
  // An unknown name returns the fixed empty length and no error.
  EXPECT_FLOAT_EQ(AudioController::PlaySound("missing", nullptr), PlayingSound::kEmptyLength);
}

TEST_F(AudioFacadeTest, GroupsOutsideTheSettingsAreLoggedNotReached) {
  const auto bad = static_cast<StreamGroup>(5);
  EXPECT_EQ(AudioController::GetGroup(bad), nullptr);
  EXPECT_FALSE(AudioController::PlaySound("a", bad).IsLive());
  AudioController::Release(bad);
  AudioController::SetStreamsVolume(bad, 0.5f);
  EXPECT_EQ(AudioController::StopSound("a", bad), 0);
  EXPECT_FALSE(AudioController::IsSoundPlaying("a", bad));
  // One line for each of the six calls above. None of them may throw or reach past the configured
  // groups.
  EXPECT_EQ(driver.LogLines("Audio Groups are not initialized!").size(), 6u);
}

TEST_F(AudioFacadeTest, TogglesReadTheirTargetAndSwitchIt) {
  struct Case {
    Toggles type;
    bool stored;  // the switch outlives the run
  };
  for (const Case& c :
       {Case{Toggles::Sounds, true}, Case{Toggles::Music, false}, Case{Toggles::Voice, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A toggle that is on means its target is muted. Each case starts and ends at off, so the
    // order of the cases does not matter.
    EXPECT_FALSE(AudioToggleTarget::CurrentState(c.type));
    AudioToggleTarget::Apply(c.type, true);
    EXPECT_TRUE(AudioToggleTarget::CurrentState(c.type));
    AudioToggleTarget::Apply(c.type, false);
    EXPECT_FALSE(AudioToggleTarget::CurrentState(c.type));
  }
  AudioToggleTarget::Apply(Toggles::Sounds, true);
  // The default 1 differs from the expected 0, so a key that was never written fails the check.
  // The store checks below pick their defaults the same way.
  EXPECT_FLOAT_EQ(Store().GetFloat("QIVMainVolume", 1), 0);
  EXPECT_FLOAT_EQ(SoundSystem::GetMixer().ListenerVolume(), 0);
  AudioToggleTarget::Apply(Toggles::Music, true);
  // Muting the music acts on the group for this run but writes no key, unlike the main volume
  // above.
  EXPECT_FALSE(Store().HasKey("qivgroupmutedMUSIC"));
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  EXPECT_FALSE(AudioToggleTarget::IsShown(Toggles::MusicDeprecated));
  EXPECT_FALSE(AudioToggleTarget::IsShown(Toggles::Vibro));
  // From here on the device reports Android, which is what makes the Vibro toggle appear.
  OnAndroid();
  EXPECT_TRUE(AudioToggleTarget::IsShown(Toggles::Vibro));
  AudioToggleTarget::Apply(Toggles::Vibro, true);
  // The sense is reversed: switching the toggle on turns vibration off, and the stored flag
  // becomes 0.
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_EQ(Store().GetInt(Vibration::kEnabledKey, 1), 0);
}

// A toggle as a scene places it: its fields are set before it wakes.
AudioToggle* PlaceToggle(AudioToggle::Toggles type) {
  Object* o = Object::Create("Toggle");
  // Holds the object asleep while its parts are added, so AudioToggle wakes with ToggleType set
  // and its ui::Toggle already in place.
  o->SetActive(false);
  o->AddComponent<ui::Toggle>();
  auto* toggle = o->AddComponent<AudioToggle>();
  toggle->ToggleType = type;
  o->SetActive(true);
  return toggle;
}

TEST_F(AudioFacadeTest, ShownToggleTakesItsTargetsStateAndThenSwitchesIt) {
  // Muted before the toggle appears. The toggle must take over this state and not push its own
  // initial value onto the group.
  AudioController::MuteStreams(StreamGroup::MUSIC, true);
  AudioToggle* music = PlaceToggle(Toggles::Music);
  ASSERT_TRUE(music->toggle);
  EXPECT_TRUE(music->toggle->IsOn);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  EXPECT_FALSE(Store().HasKey("qivgroupmutedMUSIC"));
  music->toggle->SetIsOn(false);
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
  AudioToggle* sounds = PlaceToggle(Toggles::Sounds);
  EXPECT_FALSE(sounds->toggle->IsOn);
  // Merely showing the toggle stores nothing; the key appears only after the switch below.
  EXPECT_FALSE(Store().HasKey("QIVMainVolume"));
  sounds->toggle->SetIsOn(true);
  EXPECT_TRUE(AudioController::IsMuted());
  EXPECT_FLOAT_EQ(Store().GetFloat("QIVMainVolume", 1), 0);
  // Neither kind is available on this device, as OnAndroid() was not called, so the object
  // switches itself off.
  for (Toggles hidden : {Toggles::Vibro, Toggles::MusicDeprecated}) {
    EXPECT_FALSE(PlaceToggle(hidden)->GetObject().ActiveSelf());
  }
}

TEST_F(AudioFacadeTest, VibrationReachesThePluginOnlyOnAndroidAndStopsForGoodWhenItFails) {
  Vibration::Vibrate(10);
  EXPECT_TRUE(vibrations.empty());
  OnAndroid();
  Vibration::Vibrate(10);
  Vibration::SetEnabled(false);
  // Dropped and not queued: after vibration is enabled again only the later 40 arrives, so 30 is
  // absent from the list.
  Vibration::Vibrate(30);
  Vibration::SetEnabled(true);
  Vibration::Vibrate(40);
  EXPECT_EQ(vibrations, (std::vector<std::string>{"10", "40"}));
}

TEST_F(AudioFacadeTest, MissingPluginSwitchesVibrationOffForTheRun) {
  OnAndroid(/*with_plugin=*/false);
  Vibration::Vibrate(10);
  // The first call finds no plug-in and marks vibration as unavailable, so the second returns
  // without logging again.
  Vibration::Vibrate(10);
  EXPECT_EQ(driver.LogLines("Vibration: lamplight.plugins.Vibration class not found!").size(), 1u);
  Vibration::SetEnabled(true);
  // Enabling does not lift the unavailable state; otherwise each later call would look for the
  // plug-in again.
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_EQ(Vibration::ValidState(), Vibration::kUnavailable);
}

TEST_F(AudioFacadeTest, ClickSoundPlaysWhileThePauseHoldsEverythingElse) {
  OnAndroid();
  // Paused before the click, so the sound has to begin under the pause and not merely carry on
  // through it.
  AudioController::Pause(true);
  auto* button = Object::Create("Button")->AddComponent<ButtonClickSound>();
  button->Play();
  // A click also vibrates, which is why this test needs the Android device and its recording
  // plug-in.
  EXPECT_EQ(vibrations, std::vector<std::string>{"20"});
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].clip, "Button - Click");
  // The click runs its course while the listener is paused.
  EXPECT_TRUE(AudioController::IsSoundPlaying("Button - Click", StreamGroup::FX));
  // Well beyond the 0.1 s clip. A click held by the pause would still count as playing here.
  driver.Seconds(0.5);
  EXPECT_FALSE(AudioController::IsSoundPlaying("Button - Click", StreamGroup::FX));
}

}  // namespace
}  // namespace engine
