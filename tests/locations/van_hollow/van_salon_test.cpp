/*
 * Runs the van-salon story on a simulated frame loop: the star count, the search for the right
 * tune, the wolf's sleep and the lamp. The fixture builds the script, cameras, sparkles and wolf,
 * and records three script events by name in the order they fire. Tests either call the script's
 * steps directly or tap props, then advance time and check flags, active objects, animator states
 * and clip starts. A step that depends on an earlier one gets its flag set by hand, and the
 * completed flag is stored before the script exists, so a revisit has its own fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/sound/sound_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/input/clickable_component.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/van_salon/count_stars.h"
#include "locations/van_hollow/van_salon/salon_wolf.h"
#include "locations/van_hollow/van_salon/tape_recorder.h"
#include "locations/van_hollow/van_salon/van_salon_story.h"

namespace engine {
namespace {

using Salon = SceneManager_UAZ_Salon;
using Wolf = GameCharacter_Wolf_UAZ_Salon;
using Recorder = InteractiveObject_TapeRecorder;

// The front of the van in code: the script with three cameras, the darkness and the wolf with a
// state machine of the triggers the story sets, on the real frame loop.
class VanSalonTest : public testing::SoundTest {
 protected:
  static constexpr double kLine = 1;  // seconds of every line here

  explicit VanSalonTest(bool revisit = false) {
    for (const char* clip : {"m-5",
                             "m-10",
                             "m-11",
                             "m-12",
                             "m-13",
                             "m-18",
                             "m-20",
                             "m-22",
                             "m-23",
                             "m-62",
                             "m-88",
                             "m-89",
                             "m-90",
                             "Star_tap_success",
                             "TapeRecorder_1",
                             "TapeRecorder_2",
                             "TapeRecorder_3",
                             "TapeRecorder_4",
                             "TapeRecorder_5",
                             "EnemaPush"})
      AddClip(clip, kLine);
    BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, revisit);
    scene = World::Get().CreateScene("SceneLocationUAZSalon");
    World::Get().SetActiveScene(scene);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    darkness->AddComponent<FadeCameraSprite>()->SetA(0);
    Object* script = Object::Create("Salon");
    // The script is activated only after its camera and sparkle lists are filled. The same objects
    // go into the fixture's arrays in the same order, so cameras[1] in a test is SceneCameras[1]
    // in the script.
    script->SetActive(false);
    salon = script->AddComponent<Salon>();
    for (int i = 0; i < 3; ++i) {
      cameras[i] = Object::Create("Camera" + std::to_string(i));
      salon->SceneCameras.push_back(Ref<Object>(cameras[i]));
    }
    for (int i = 0; i < 3; ++i) {
      particles[i] = Object::Create("Sparkle" + std::to_string(i));
      salon->StarParticle.push_back(Ref<Object>(particles[i]));
    }
    script->SetActive(true);
    Object* wolf_object = Object::Create("Wolf");
    // The wolf is likewise held inactive until MAnimator points at an animator that already has
    // its controller.
    wolf_object->SetActive(false);
    wolf = wolf_object->AddComponent<Wolf>();
    auto* animator = wolf_object->AddComponent<Animator>();
    // The controller text names this behaviour for its Listen state, so the name is registered
    // before the text is parsed.
    StateBehaviours::Get().Register<WolfListenMusicAnimBehaviour>("WolfListenMusicAnimBehaviour");
    std::vector<SceneError> errors;
    // Two triggers move the wolf between Idle and Listen. AgreeTrigger and NeedSleepTrigger are
    // declared without a transition, so setting them leaves the state as it is. A new trigger in
    // the story needs its parameter here as well.
    auto controller = AnimatorController::Parse(
        "wolf.controller.yaml",
        "parameters: [{name: AgreeTrigger, type: trigger}, {name: ChangeMusicTrigger, type: trigger},\n"
        "             {name: NeedSleepTrigger, type: trigger}, {name: MagnitolaTrigger, type: trigger},\n"
        "             {name: ListenMusicLoopBlend, type: float}]\n"
        "clips: {still: {length: 1, loop: true}}\n"
        "default: Idle\n"
        "states: [{name: Idle, clip: still}, {name: Listen, clip: still, behaviours: "
        "[WolfListenMusicAnimBehaviour]}]\n"
        "transitions: [{from: Idle, to: Listen, trigger: ChangeMusicTrigger},\n"
        "              {from: Listen, to: Idle, trigger: MagnitolaTrigger}]\n",
        errors);
    // A constructor cannot hold a fatal assertion, so this one records the failure and goes on.
    // The guard on errors keeps the message from reading an empty list.
    EXPECT_TRUE(controller) << (errors.empty() ? "" : errors[0].Text());
    animator->SetController(controller);
    wolf->MAnimator = animator;
    wolf_object->SetActive(true);
    for (auto* e : {&salon->OnCountStars, &salon->OnSelectNeededChannel, &salon->OnStartSleepState})
      e->Add(nullptr, std::function<void()>([this, e] { raised.push_back(Name(e)); }));
  }
  // The reminders and the stored flag are reached through static calls, so they are ended here and
  // not left to the next test.
  ~VanSalonTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
  }

  // Two names are easily confused: "asleep" stands for OnSelectNeededChannel, while "sleep" is the
  // fallthrough for OnStartSleepState, the event of a revisit.
  std::string Name(const Salon::SceneLogicHandler* e) const {
    if (e == &salon->OnCountStars) return "counted";
    if (e == &salon->OnSelectNeededChannel) return "asleep";
    return "sleep";
  }
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // Gives the lowest active sparkle, or -1 when none is active. Were two active at once, just the
  // first would be seen.
  int Shown() const {
    for (int i = 0; i < 3; ++i)
      if (particles[i]->ActiveSelf()) return i;
    return -1;
  }
  static void Tap(Component* prop) {
    PointerEventData e;
    prop->GetComponent<ClickableComponent>()->OnPointerDown(e);
  }

  Scene* scene = nullptr;
  Salon* salon = nullptr;
  Wolf* wolf = nullptr;
  Object* cameras[3] = {};
  Object* particles[3] = {};
  std::vector<std::string> raised;
};

TEST_F(VanSalonTest, StarGameShowsItsCameraAndCyclesTheParticlesUntilTheCount) {
  driver.Frames(2);
  salon->CountStarsMinigameStarted();
  EXPECT_TRUE(salon->IsCountStarsMinigameStarted);
  EXPECT_EQ(Shown(), 1) << "the first step shows place 1";
  driver.Seconds(1.2);
  EXPECT_TRUE(cameras[2]->ActiveSelf());
  EXPECT_FALSE(cameras[0]->ActiveSelf());
  // With three particles: 1, 2, none, 0, 1 ... every 10 s.
  const int expected[] = {2, -1, 0, 1};
  // The loop starts 1.2 s into the game, so the readings fall at 11.2, 21.2, 31.2 and 41.2 s. Each
  // comes about 1.2 s after a change, which keeps small timing differences from mattering.
  for (int step : expected) {
    driver.Seconds(10);
    EXPECT_EQ(Shown(), step);
  }
  salon->CountAllStars();
  EXPECT_EQ(Shown(), -1);
  // The sparkles vanish at once, but the event, the flag and the return to camera 1 come between 2
  // and 2.3 s later.
  driver.Seconds(2);
  EXPECT_TRUE(raised.empty());
  ASSERT_TRUE(RunUntil([&] { return salon->IsCountStars; }, 0.3));
  EXPECT_EQ(raised, std::vector<std::string>{"counted"});
  EXPECT_TRUE(cameras[1]->ActiveSelf());
  EXPECT_FALSE(cameras[2]->ActiveSelf());
}

TEST_F(VanSalonTest, WrongTunesPromptThenTheLastOneSendsTheWolfToSleep) {
  Object* o = Object::Create("TapeRecorder");
  o->AddComponent<ClickableComponent>();
  // It hops under an accepted tap, and shows the lights of the tune that plays.
  auto* hop = o->AddComponent<TweenAnimation>();
  hop->Kind = TweenKind::Scale;
  hop->End = glm::vec3(1.2f);
  // Two yoyo loops of 0.2 s take the scale up to 1.2 and back to 1 in 0.4 s. The 0.5 s wait that
  // closes each round lets the hop finish, so the next round's refused tap can be checked against
  // a scale of exactly 1.
  hop->Duration = 0.2f;
  hop->Loops = 2;
  hop->LoopType = LoopKind::Yoyo;
  // Without autoplay the hop waits for an accepted tap, and without autokill it survives its first
  // run and can play again for the other three.
  hop->AutoPlay = false;
  hop->AutoKill = false;
  auto* recorder = o->AddComponent<Recorder>();
  // Four accepted taps lead from tune 0 to tune 4, the last of the five, which is the right one.
  // CurCliks therefore doubles as the index of the tune.
  recorder->MaxCliks = 4;
  std::vector<Object*> looks;
  for (int place = 0; place < 5; ++place) {
    looks.push_back(Object::Create("Channel"));
    looks.back()->SetActive(false);
    recorder->Channels.push_back(Ref<Object>(looks.back()));
  }
  // Gives one character per channel, so place 2 alone reads "..*..". Comparing the whole string
  // also proves that the previous tune's lights went out.
  const auto shown = [&] {
    std::string state;
    for (Object* look : looks) state += look->ActiveSelf() ? '*' : '.';
    return state;
  };
  wolf->TapeRecorder = recorder;
  driver.Frames(2);
  // Set by hand in place of playing the star game first.
  salon->IsCountStars = true;
  for (int place = 0; place < 4; ++place) {
    // A tap raises the count but does not start the next tune: that tune's clip count is exactly 1
    // after this call, though the tap came a round earlier.
    recorder->Activate();
    EXPECT_EQ(Count(recorder->channelsMusics[size_t(place)]), 1) << place;
    std::string one_lit(5, '.');
    one_lit[size_t(place)] = '*';
    EXPECT_EQ(shown(), one_lit);
    // The prompt is due about 5 s after the tune starts. At 4.9 s a tap is still refused and
    // CurCliks stays at place; shortly afterwards m-23 is heard and the same tap is accepted.
    driver.Seconds(4.9);
    Tap(recorder);
    EXPECT_EQ(recorder->CurCliks(), place) << "taps wait for the prompt";
    driver.Frames(3);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1) << "a refused tap does not hop";
    ASSERT_TRUE(RunUntil([&] { return recorder->IsCanChangeChannel(); }, 0.3));
    EXPECT_EQ(Count("m-23"), place + 1);
    Tap(recorder);
    EXPECT_EQ(recorder->CurCliks(), place + 1);
    driver.Frames(3);
    EXPECT_GT(o->GetTransform().LocalScale().x, 1) << "an accepted tap hops";
    driver.Seconds(0.5);
  }
  recorder->Activate();
  EXPECT_EQ(Count("TapeRecorder_5"), 1);
  EXPECT_EQ(shown(), "....*") << "the lullaby's lights";
  driver.Seconds(2.1);
  EXPECT_GE(Count("m-22"), 1) << "the right tune";
  // By now 8.1 s have passed, well beyond the 5 s after which a wrong tune brings its prompt, so a
  // count still at 4 means that none is coming.
  driver.Seconds(6);
  EXPECT_EQ(Count("m-23"), 4) << "no prompt after the right tune";
  Tap(recorder);
  EXPECT_EQ(recorder->CurCliks(), 4);
}

TEST_F(VanSalonTest, ListeningAlternatesItsBlend) {
  driver.Frames(2);
  Animator* animator = wolf->MAnimator.Get();
  std::vector<float> blends;
  for (int i = 0; i < 3; ++i) {
    // Each pass enters Listen and leaves it again, with two frames for each trigger to take
    // effect. The blend is read while the wolf listens and flips per entry: 0, 1, then 0 again.
    animator->SetTrigger("ChangeMusicTrigger");
    driver.Frames(2);
    blends.push_back(animator->GetFloat("ListenMusicLoopBlend"));
    animator->SetTrigger("MagnitolaTrigger");
    driver.Frames(2);
  }
  EXPECT_EQ(blends, (std::vector<float>{0, 1, 0}));
}

TEST_F(VanSalonTest, CarLampAnswersOnlyTheSleepingWolfAndOnce) {
  Object* o = Object::Create("CarLamp");
  // The lamp stays inactive until its Highlighter link is set, so activation already finds the
  // glow.
  o->SetActive(false);
  o->AddComponent<ClickableComponent>();
  o->AddComponent<InteractiveObject_CarLamp>();
  Object* glow = Object::Create("Glow");
  glow->SetParent(o, false);
  o->GetComponent<InteractiveObject_CarLamp>()->Highlighter =
      Ref<HighlighterComponent>(glow->AddComponent<HighlighterComponent>());
  o->SetActive(true);
  auto* lamp = o->GetComponent<InteractiveObject_CarLamp>();
  driver.Frames(2);
  Tap(lamp);
  EXPECT_FALSE(salon->IsCarLampOff);
  // Called by hand, as the fixture's clips carry no such event. It raises "asleep" and lights the
  // glow, and from then on a tap is accepted.
  wolf->ActivateLightFlickEvent();
  EXPECT_EQ(raised, std::vector<std::string>{"asleep"});
  EXPECT_TRUE(glow->ActiveSelf()) << "glowing to be noticed";
  Tap(lamp);
  EXPECT_TRUE(salon->IsCarLampOff);
  EXPECT_FALSE(glow->ActiveSelf()) << "put out, the lamp's glow and light go with it";
  EXPECT_FALSE(salon->IsSelectNeededChannel);
  EXPECT_EQ(Salon::Instance(), salon) << "the salon's script stays";
}

TEST_F(VanSalonTest, StarsCountOnceEachAndTheMoonOnlyGongs) {
  Object* view_object = Object::Create("CountStars");
  auto* view = view_object->AddComponent<MinigameCountStarsGraphicContainer>();
  view->_maxCountStars = 2;
  UIMG_InteractiveImage* stars[2];
  // The loop variable is a reference to the array slot, so the assignment fills stars itself. The
  // same form fills places below.
  for (auto*& star : stars) {
    star = Object::Create("Star")->AddComponent<UIMG_InteractiveImage>();
    star->View = view;
  }
  // The tally: one place per star, each lit by its own trigger.
  std::vector<SceneError> errors;
  auto tally_controller =
      AnimatorController::Parse("tally.controller.yaml",
                                "parameters: [{name: Active Trigger, type: trigger}]\n"
                                "clips: {still: {length: 1, loop: true}}\n"
                                "default: Waiting\n"
                                "states: [{name: Waiting, clip: still}, {name: Lit, clip: still}]\n"
                                "transitions: [{from: Waiting, to: Lit, trigger: Active Trigger}]\n",
                                errors);
  ASSERT_TRUE(tally_controller);
  Animator* places[2];
  for (auto*& place : places) {
    place = Object::Create("Place")->AddComponent<Animator>();
    place->SetController(tally_controller);
    // Places are lit in this order as stars are counted, whichever star was tapped.
    view->Tally.push_back(place);
  }
  auto lit = [&] {
    std::string state;
    for (Animator* place : places) state += place->CurrentState().name == "Lit" ? '*' : '.';
    return state;
  };
  // The wolf below the window answers each counted star, his answers taken in turn.
  auto answer_controller =
      AnimatorController::Parse("answers.controller.yaml",
                                "parameters: [{name: Point, type: trigger}, {name: Gasp, type: trigger}]\n"
                                "clips: {still: {length: 1, loop: true}}\n"
                                "default: Gaze\n"
                                "states: [{name: Gaze, clip: still}, {name: Pointing, clip: still},\n"
                                "         {name: Gasping, clip: still}]\n"
                                "transitions: [{from: any, to: Pointing, trigger: Point},\n"
                                "              {from: any, to: Gasping, trigger: Gasp}]\n",
                                errors);
  ASSERT_TRUE(answer_controller);
  auto* answerer = Object::Create("StarWolf")->AddComponent<Animator>();
  answerer->SetController(answer_controller);
  view->Answerer = answerer;
  // The list is ordered differently from the controller's parameters, so a first state of Gasping
  // shows that the answer comes from this list. The transitions start from any state because the
  // second answer begins while he is still in Gasping.
  view->Answers = {"Gasp", "Point"};
  driver.Frames(2);
  EXPECT_EQ(lit(), "..");
  PointerEventData e;
  stars[0]->OnPointerDown(e);
  stars[0]->OnPointerDown(e);
  EXPECT_EQ(view->_curCountStars, 1);
  driver.Frames(2);
  EXPECT_EQ(lit(), "*.") << "a second tap on a counted star lights no more of the tally";
  EXPECT_EQ(answerer->CurrentState().name, "Gasping") << "the first star, the first answer";
  EXPECT_EQ(Count("m-12"), 0) << "the success sound first";
  // The number line waits for the success sound, a clip of 1 s here, so it begins within 1.1 s of
  // the tap.
  ASSERT_TRUE(RunUntil([&] { return Count("m-12") == 1; }, 1.1));
  stars[1]->OnPointerDown(e);
  ASSERT_TRUE(RunUntil([&] { return Count("m-13") == 1; }, 1.1));
  EXPECT_EQ(lit(), "**");
  EXPECT_EQ(answerer->CurrentState().name, "Pointing");
  // The second star reaches _maxCountStars, and the view then finishes the game on the salon's
  // script without a call from the test.
  ASSERT_TRUE(RunUntil([&] { return salon->IsCountStars; }, 5));
}

class VanSalonRevisitTest : public VanSalonTest {
 protected:
  // Passes true for the completed flag; the scene is otherwise the same, so the sleeping start
  // comes from that flag.
  VanSalonRevisitTest() : VanSalonTest(true) {}
};

TEST_F(VanSalonRevisitTest, SleepsOnCameraOneAndSaysOneLine) {
  driver.Frames(2);
  EXPECT_EQ(raised, std::vector<std::string>{"sleep"});
  EXPECT_TRUE(cameras[1]->ActiveSelf());
  EXPECT_FALSE(cameras[0]->ActiveSelf());
  // The single line is expected between about 1.8 s and 2.3 s, so it neither starts at once nor
  // goes missing.
  driver.Seconds(1.8);
  EXPECT_EQ(Count("m-10"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("m-10") == 1; }, 0.5));
}

}  // namespace
}  // namespace engine
