/*
 * Plays the bedtime scene of the bear's house step by step: candles, tidying up, television and
 * lights out. The story component holds the events that link the steps; a prop listens for its own
 * step, takes taps after a wait and raises the next step. Tests add only the props they need,
 * raise story events by hand where other props would, and let the frame loop run the waits.
 * Results are read from the props, from counters on the events and from the list of clips that
 * have begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/bedtime/bedtime_bear.h"
#include "locations/bear_house/bedtime/bedtime_girl.h"
#include "locations/bear_house/bedtime/bedtime_story.h"
#include "locations/bear_house/bedtime/bedtime_tv.h"
#include "locations/bear_house/bedtime/candlestick.h"
#include "locations/bear_house/bedtime/tidy_up_props.h"

namespace engine {
namespace {

using Sleep = SceneManager_GrumokHouse_FirstFlour_Sleeep;

// The bedtime script with a darkness sprite and short clips for every line and sound, on the real
// frame loop; the props under test are added by each test.
class BedtimeTest : public testing::SoundTest {
 protected:
  // Length in seconds of each spoken line, short enough not to stretch the waits that the tests
  // measure.
  static constexpr double kLine = 1;

  BedtimeTest() {
    for (const char* line : {"m-5",  "m-8",  "m-10", "m-19", "m-20", "m-22", "m-58", "m-59", "m-60",
                             "m-61", "m-62", "m-63", "m-64", "m-65", "m-66", "m-67", "m-68", "m-70",
                             "m-71", "m-72", "m-73", "m-74", "m-88", "m-89", "m-90"})
      AddClip(line, kLine);
    for (const char* sound :
         {"trek4", "TapeRecorder_2", "TapeRecorder_4", "trek2", "TapeRecorder", "DragSuccess", "DragBegin",
          "Flying bee", "Windows creak", "water", "metronom", "bear_agree_sound"})
      AddClip(sound, 0.5);
    // The variable outlives a scene and one test sets it; left over, it would turn the next test
    // into a revisit.
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    scene = World::Get().CreateScene("SceneLocationGrumokHouseFirstFlour");
    World::Get().SetActiveScene(scene);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    // Added after the sprite on the same object, and reachable from then on through
    // FadeCameraSprite::Instance.
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    sleep = Object::Create("Story")->AddComponent<Sleep>();
  }
  ~BedtimeTest() override {
    // Both reminders are stopped through static calls, not through the scene, so one left running
    // could speak in the next test.
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
  }

  // Counts every start of the clip since the test began, including those that have finished, so a
  // repeat shows as 2.
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  template <class T>
  void Press(T* prop) {
    // The handler is called directly, without pointer dispatch or a collider. A tap that has no
    // effect was therefore refused by the prop itself.
    PointerEventData e;
    prop->OnPointerDown(e);
  }
  // The handler keeps a reference to the counter, so the counter must live for as long as the
  // event can fire.
  void Count(Sleep::EventDelegate& event, int& counter) {
    event.Add(nullptr, std::function<void()>([&counter] { ++counter; }));
  }

  Scene* scene = nullptr;
  Sleep* sleep = nullptr;
};

// The television with its screen, turned on by the bear.
class TvTest : public BedtimeTest {
 protected:
  TvTest() {
    Object* set = Object::Create("Tv");
    // A scale other than 1, so that a return to the set's own size can be told from a reset to 1.
    set->GetTransform().SetLocalScale(glm::vec3(1.7f));
    set->AddComponent<TweenAnimation>()->AutoPlay = false;
    lights = set->AddComponent<BedtimeTvLights>();
    for (int i = 0; i < 4; ++i) {
      Object* picture = Object::Create("Channel" + std::to_string(i));
      lights->Channels.push_back(Ref<Object>(picture));
    }
    tv = set->AddComponent<InteractiveObject_TV_Sleep>();
    driver.Frames(2);
    // Raised after two frames, once the set and its lights are in the running scene.
    sleep->GrumokTurnOnTv();
  }
  // Gives the index of the first active picture, or -1 when the screen is dark. A second active
  // picture would go unnoticed.
  int Shown() const {
    for (size_t i = 0; i < lights->Channels.size(); ++i)
      if (lights->Channels[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
  }

  BedtimeTvLights* lights = nullptr;
  InteractiveObject_TV_Sleep* tv = nullptr;
};

TEST_F(TvTest, ChangesChannelOnlyWhenReadyAndTurnsOffAtTheFourthTap) {
  EXPECT_EQ(Count("trek4"), 1);
  EXPECT_EQ(Shown(), 0);
  driver.Seconds(5);
  Press(tv);
  EXPECT_EQ(sleep->_TvChanelsChanged, 0) << "deaf for 6 s after turning on";
  int ready = 0;
  Count(sleep->OnReadyTurnOnTv, ready);
  const char* channels[] = {"TapeRecorder_2", "TapeRecorder_4", "trek2"};
  for (int tap = 1; tap <= 3; ++tap) {
    // Readiness returns some time after each change, so the test waits for the flag, with 7 s as
    // the limit, instead of a fixed time.
    ASSERT_TRUE(RunUntil([&] { return sleep->IsReadyToTv; }, 7)) << tap;
    Press(tv);
    Press(tv);  // a second tap during the flick is not counted
    EXPECT_EQ(tv->Clicks(), tap);
    // Sound and picture follow the tap with a delay. Tap 1 leads to TapeRecorder_2 and channel 1,
    // tap 3 to trek2 and channel 3.
    driver.Seconds(1.4);
    EXPECT_EQ(Count(channels[tap - 1]), 1) << tap;
    EXPECT_EQ(Shown(), tap);
  }
  EXPECT_EQ(Count("trek4"), 1) << "channel 0 never comes back";
  ASSERT_TRUE(RunUntil([&] { return sleep->IsReadyToTv; }, 7));
  // Taken after the hint for the fourth tap has already counted, so any later rise would be a hint
  // for a set that is off.
  const int ready_before = ready;
  Press(tv);
  EXPECT_FALSE(lights->isOn());
  EXPECT_EQ(Shown(), -1);
  EXPECT_FLOAT_EQ(tv->GetTransform().LocalScale().x, 1.7f);
  // Longer than any earlier wait for readiness, so a set that could still wake up would have done
  // so before this fifth tap.
  driver.Seconds(10);
  Press(tv);
  EXPECT_EQ(sleep->_TvChanelsChanged, 4);
  EXPECT_EQ(ready, ready_before) << "no hint after the switch-off";
  EXPECT_FALSE(tv->Music().IsPlaying());
}

TEST_F(TvTest, ThirdTapIsKnownToItsOwnListeners) {
  std::vector<bool> seen;
  sleep->OnTvClicked.Add(nullptr, std::function<void()>([&] { seen.push_back(sleep->IsReadyToTurnOffTv); }));
  for (int tap = 1; tap <= 3; ++tap) {
    ASSERT_TRUE(RunUntil([&] { return sleep->IsReadyToTv; }, 7));
    Press(tv);
  }
  // The flag must be raised before OnTvClicked fires on the third tap; set afterwards, listeners
  // would read false three times.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
}

// The candlestick with three flames and its place on the mantel.
class CandlestickTest : public BedtimeTest {
 protected:
  CandlestickTest() {
    Object* o = Object::Create("Candlestick");
    o->AddComponent<TweenAnimation>()->AutoPlay = false;
    candlestick = o->AddComponent<InteractiveObject_Candlestick>();
    for (int i = 0; i < 3; ++i) {
      flames[i] = Object::Create("Flame" + std::to_string(i));
      flames[i]->SetParent(o, false);
      candlestick->Torch.push_back(Ref<Object>(flames[i]));
    }
    Object* place = Object::Create("Place");
    // The x of 2 differs from the candlestick's starting place, which makes the later move
    // visible.
    place->GetTransform().SetPosition({2, 1.1f, 1});
    candlestick->target = Ref<Object>(place);
    bear = Object::Create("FireBear");
    // The bear waits switched off; lighting the candles is what activates him.
    bear->SetActive(false);
    sleep->Bear_FireCandles = Ref<Object>(bear);
    driver.Frames(2);
  }
  InteractiveObject_Candlestick* candlestick = nullptr;
  Object* flames[3] = {};
  Object* bear = nullptr;
};

TEST_F(CandlestickTest, LightsOnceAndPutsOutOneFlameATapAtTheEnd) {
  Press(candlestick);
  EXPECT_FALSE(bear->ActiveSelf()) << "not before the bear is awake";
  sleep->EndWakeUpAnimEvent();
  driver.Seconds(1);
  Press(candlestick);
  EXPECT_FALSE(candlestick->IsOn()) << "the pulse starts 2 s after waking";
  // Brings the time since waking to 2.2 s, just past the 2 s wait.
  driver.Seconds(1.2);
  Press(candlestick);
  EXPECT_TRUE(candlestick->IsOn());
  EXPECT_TRUE(bear->ActiveSelf());
  sleep->EndFireCandles();
  // No frame has run since EndFireCandles, so the candlestick is put in its place at once and does
  // not glide there.
  EXPECT_FLOAT_EQ(candlestick->GetTransform().Position().x, 2);
  Press(candlestick);
  EXPECT_TRUE(flames[0]->ActiveSelf()) << "deaf through the tidy-up and the television";

  // Only this event makes the candlestick hear taps again, now to put flames out in the order of
  // the Torch list.
  sleep->OnReadyTurnOffLight();
  FadeCameraSprite* darkness = FadeCameraSprite::Instance();
  darkness->SetA(0.1f);
  Press(candlestick);
  EXPECT_FALSE(flames[0]->ActiveSelf());
  Press(candlestick);  // quickly, while the first fade is on its way
  EXPECT_FALSE(flames[1]->ActiveSelf());
  driver.Seconds(3);
  // The second tap comes while the alpha is still about 0.1, so its target is about 0.1 + 0.3 =
  // 0.4. Adding to the first fade's target instead would give 0.7.
  EXPECT_NEAR(darkness->GetA(), 0.4f, 0.02f) << "the second tap adds to the darkness of its own moment";
  EXPECT_EQ(BufferManager::GetVar<bool>(BufferManagerVars::IsLevelCompleted, false), false);
  Press(candlestick);
  EXPECT_FALSE(flames[2]->ActiveSelf());
  // With the last flame out the component disables itself, so there is no fourth tap to handle.
  EXPECT_FALSE(candlestick->Enabled());
  driver.Seconds(4);
  EXPECT_NEAR(darkness->GetA(), 0.9f, 0.02f);
  // One of two closing lines is spoken, and only once, whichever it is.
  EXPECT_EQ(Count("m-22") + Count("m-62"), 1);
}

TEST_F(BedtimeTest, RevisitSaysGoodNightOnceAndArmsNothing) {
  // Set after the fixture has cleared it and before the first frame runs, so the story already
  // finds it when it starts.
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  int start = 0, sleep_state = 0, wake = 0;
  Count(sleep->OnGameStart, start);
  Count(sleep->OnStartSleepState, sleep_state);
  Count(sleep->OnEndWakeUp, wake);
  Object* o = Object::Create("Candlestick");
  auto* candlestick = o->AddComponent<InteractiveObject_Candlestick>();
  Object* flame = Object::Create("Flame");
  candlestick->Torch.push_back(Ref<Object>(flame));
  driver.Frames(2);
  Press(candlestick);
  // On a revisit a tap neither lights nor puts out anything, so the flame stays as it was.
  EXPECT_TRUE(flame->ActiveSelf());
  EXPECT_EQ(sleep_state, 1);
  EXPECT_EQ(start, 0);
  driver.Seconds(2.2);
  EXPECT_EQ(Count("m-10"), 1);
  EXPECT_EQ(wake, 0);
}

TEST_F(BedtimeTest, PlantArmsLateCountsItsBeesAndCompletesTwoSecondsAfterTheLast) {
  Object* o = Object::Create("Plant");
  o->AddComponent<BoxCollider>();
  auto* plant = o->AddComponent<InteractiveObject_Plant>();
  int done = 0;
  Count(sleep->OnStart2Step, done);
  driver.Frames(2);
  // Stands in for the bear with the candles, who raises this step in the full scene.
  sleep->OnStart1Step();
  driver.Seconds(4.4);
  EXPECT_FLOAT_EQ(plant->Buzz().Volume(), 0) << "the buzz starts silent";
  // This reaches 4.7 s after the step began, when the buzz has become audible but taps are still
  // refused.
  driver.Seconds(0.3);
  EXPECT_NEAR(plant->Buzz().Volume(), 0.05f, 1e-4f);
  Press(plant);
  EXPECT_EQ(plant->ClickCount(), 0) << "not before 10 s";
  // 4.4 + 0.3 + 5.5 = 10.2 s, just past the wait of 10 s.
  driver.Seconds(5.5);
  for (int i = 0; i < 3; ++i) Press(plant);
  // The third tap takes the collider away at once, while the step completes only 2 s later; the
  // buzz goes on in between.
  EXPECT_FALSE(o->GetComponent<BoxCollider>()->Enabled());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1);
  driver.Seconds(1.8);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(plant->Buzz().IsPlaying());
  driver.Seconds(0.4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Count("DragSuccess"), 3);
}

TEST_F(BedtimeTest, WindowAndWashstandNeedTwoTapsAndOnlyTheLastCompletes) {
  Object* w = Object::Create("Window");
  auto* window = w->AddComponent<InteractiveObject_Window>();
  Object* s = Object::Create("Washstand");
  auto* washstand = s->AddComponent<InteractiveObject_Washstand>();
  int third = 0, fourth = 0;
  Count(sleep->OnStart3Step, third);
  Count(sleep->OnStart4Step, fourth);
  driver.Frames(2);
  // The window listens for this step and raises the third, which in turn arms the washstand, so a
  // single call drives both props.
  sleep->OnStart2Step();
  driver.Seconds(11.2);
  EXPECT_EQ(Count("m-58"), 1);
  Press(window);
  EXPECT_EQ(Count("DragBegin"), 1);
  EXPECT_EQ(third, 0);
  Press(window);
  EXPECT_EQ(third, 1);
  driver.Seconds(12.2);
  EXPECT_EQ(Count("m-68"), 1);
  // The window has had its taps by now, so the washstand is measured against the chimes already
  // heard.
  const int chimes = Count("DragSuccess");
  Press(washstand);
  EXPECT_EQ(Count("DragSuccess"), chimes) << "the first tap is silent";
  EXPECT_EQ(fourth, 0);
  Press(washstand);
  EXPECT_EQ(fourth, 1);
  EXPECT_FALSE(washstand->Drip().IsPlaying());
}

TEST_F(BedtimeTest, MetronomeKeepsTheScaleWhereItsPulseStopped) {
  Object* o = Object::Create("Metronome");
  o->GetTransform().SetLocalScale(glm::vec3(2.45f));
  auto* metronome = o->AddComponent<InteractiveObject_Metronome>();
  driver.Frames(2);
  sleep->OnStart5Step();
  driver.Seconds(12.2);
  EXPECT_EQ(Count("m-72"), 1);
  Press(metronome);
  // Refuses further clicks from the moment of the tap, before the closing line is spoken.
  EXPECT_FALSE(metronome->EnabledClick());
  driver.Seconds(3.4);
  EXPECT_EQ(Count("m-73"), 1);
  const float scale = o->GetTransform().LocalScale().x;
  // The pulse stopped above its base of 2.45, and the scale is not put back.
  EXPECT_GT(scale, 2.45f);
  // A late tap must not restart the pulse, so the scale is compared again a second later.
  Press(metronome);
  driver.Seconds(1);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, scale);
  EXPECT_FALSE(metronome->Ticking().IsPlaying());
}

TEST_F(BedtimeTest, FireBearRaisesTheGlowToItsTopAndHandsOverOnce) {
  Object* fire = Object::Create("Fire");
  auto* glow = fire->AddComponent<PointLightSource>();
  glow->Intensity = 0;
  Object* o = Object::Create("FireBear");
  // Inactive until its light is assigned and the story has run, as in the scene, where lighting
  // the candles switches him on.
  o->SetActive(false);
  auto* bear = o->AddComponent<GameCharacter_Bear_FireCandles>();
  bear->CaminLight = Ref<PointLightSource>(glow);
  int first = 0;
  Count(sleep->OnStart1Step, first);
  driver.Frames(2);
  o->SetActive(true);
  driver.Frames(1);
  bear->OnTouchFirstTorchAniEvent();
  driver.Seconds(2);
  // From then on the glow may lie anywhere between 0.8 and 0.9, so the test checks the band and
  // not one value.
  EXPECT_GE(glow->Intensity, 0.8f - 1e-4f);
  EXPECT_LE(glow->Intensity, 0.9f + 1e-4f);
  bear->OnEndGrumaFireCandlesAnimEvent();
  // The handover comes 1 s after the animation ends: not yet at 0.9 s, done at 1.1 s.
  driver.Seconds(0.9);
  EXPECT_EQ(first, 0);
  driver.Seconds(0.2);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(o->ActiveSelf());
  driver.Seconds(2);
  // Two more seconds would reveal a handover that repeats.
  EXPECT_EQ(first, 1);
}

// The girl at the foot of the stairs asks for light: a tenth of a second of darkness hides the cut to
// her, then the room stands dim while the bear wakes.
TEST_F(BedtimeTest, AskingForLightBlinksDarkThenLeavesTheRoomDim) {
  Object* holder = Object::Create("Holder");
  Object* o = Object::Create("Girl");
  o->SetParent(holder, false);
  auto* girl = o->AddComponent<GameCharacter_Pirta_FirstFlour>();
  FadeCameraSprite* darkness = FadeCameraSprite::Instance();
  // Starts from the darkness in which the scene opens, so the blink has to rise from there and
  // then settle lower.
  darkness->SetA(Sleep::kOpeningDarkness);
  driver.Frames(2);
  int hidden = 0;
  Count(sleep->OnPirtaAskingBear, hidden);
  girl->OnEndRun_Stares();
  float darkest = 0;
  int dark_frames = 0;
  // Four seconds, read at every frame, because a single reading at the end would miss so short a
  // blink.
  for (int frame = 0; frame < 240; ++frame) {
    driver.Frames(1);
    darkest = std::max(darkest, darkness->GetA());
    if (darkness->GetA() > 0.99f) ++dark_frames;
  }
  EXPECT_EQ(hidden, 1) << "the table is put away and the camera moves on";
  EXPECT_FLOAT_EQ(darkest, 1.0f);
  // A tenth of a second is 6 frames; two more are allowed for the edges of the fades.
  EXPECT_LE(dark_frames, 8) << "the dark lasts a tenth of a second";
  EXPECT_NEAR(darkness->GetA(), 0.3f, 0.01f);
}

TEST_F(BedtimeTest, GirlWondersWithTheOtherLineTheSecondTime) {
  Object* holder = Object::Create("Holder");
  Object* o = Object::Create("Girl");
  o->SetParent(holder, false);
  auto* girl = o->AddComponent<GameCharacter_Pirta_FirstFlour>();
  driver.Frames(2);
  girl->OnStartWhat_is_thisAnimEvent();
  // The second call follows without a frame between, so the choice of line depends on the count of
  // calls and not on time passed.
  girl->OnStartWhat_is_thisAnimEvent();
  driver.Frames(2);
  // Both must have begun, or the searches below would compare the end of the list.
  ASSERT_EQ(Count("m-66"), 1);
  ASSERT_EQ(Count("m-65"), 1);
  EXPECT_LT(std::find_if(began.begin(), began.end(), [](const Began& b) { return b.clip == "m-66"; }) -
                began.begin(),
            std::find_if(began.begin(), began.end(), [](const Began& b) { return b.clip == "m-65"; }) -
                began.begin());
}

TEST_F(BedtimeTest, GirlRemindsAfterASwitchUntilTheNextTap) {
  Object* holder = Object::Create("Holder");
  Object* o = Object::Create("Girl");
  o->SetParent(holder, false);
  auto* girl = o->AddComponent<GameCharacter_Pirta_FirstFlour>();
  driver.Frames(2);
  girl->OnSwitchAnimEvent();
  driver.Frames(2);
  // The switch draws one of four lines, so only their sum is fixed.
  EXPECT_EQ(Count("m-20") + Count("m-88") + Count("m-89") + Count("m-90"), 1);
  // The reminders come 10 s apart, first m-60 and then m-61.
  driver.Seconds(10.2);
  EXPECT_EQ(Count("m-60"), 1);
  driver.Seconds(10);
  EXPECT_EQ(Count("m-61"), 1);
  // Set by hand, as the television does before it reports its third tap; the girl reads it when
  // the event arrives.
  sleep->IsReadyToTurnOffTv = true;
  sleep->OnTvClicked();  // the third tap: asleep, and the sleepy line from 8 s on
  EXPECT_EQ(Count("m-22"), 1);
  driver.Seconds(12);
  EXPECT_EQ(Count("m-60"), 1) << "the channel reminder ended";
  EXPECT_EQ(Count("m-8"), 1);
  sleep->OnTurnOffTv();
  // As long as the wait that brought the sleepy line before, so a reminder still running would
  // speak again.
  driver.Seconds(12);
  EXPECT_EQ(Count("m-8"), 1);
}

}  // namespace
}  // namespace engine
