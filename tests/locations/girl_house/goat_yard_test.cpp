/*
 * Plays the yard's story and the goat run by calling the methods that taps and animation events
 * would reach, then checks the events raised, the clips begun and the objects shown. GoatYardTest
 * builds a fresh scene with a Yard and writes the yard's events into raised, while began, from the
 * sound fixture, holds the clips that started. GoatApplesTest adds tappable apples to it, and
 * GoatRunTest adds a goat on a moving parent with lives, a jump hint and a game-over panel. The
 * story's clock moves through driver, so calls with no driver step between them fall at one
 * instant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/sound_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "locations/girl_house/goat_yard/apples_and_buckets.h"
#include "locations/girl_house/goat_yard/goat.h"
#include "locations/girl_house/goat_yard/goat_run.h"
#include "locations/girl_house/goat_yard/goat_run_panels.h"
#include "locations/girl_house/goat_yard/goat_story.h"

namespace engine {
namespace {

using Yard = SceneManager_PirtaHome_Goat;
using Runner = GameCharacter_Goat_TESTJUMP;

// The goat yard's script in code, with every line and sound it plays one second long.
class GoatYardTest : public testing::SoundTest {
 protected:
  GoatYardTest() {
    for (const char* clip : {"UAZ_Background_1", "m-1", "m-27", "m-105", "m-106", "m-107", "click_sound",
                             "carrotBucket", "complete_sound", "lose_sound"})
      AddClip(clip, 1);
    scene = World::Get().CreateScene("SceneLocationPirtaHome_Goat");
    World::Get().SetActiveScene(scene);
    core = Object::Create("UsedApple");
    core->SetActive(false);
    yard = Object::Create("GoatYard")->AddComponent<Yard>();
    yard->UsedApple = Ref<Object>(core);
    // The handler keeps the delegate's address, a member of yard, and Name turns it into a word
    // when it fires. An event added to this list also needs its own line in Name.
    for (auto* e : {&yard->OnAppleClick, &yard->OnCollectedAllApples, &yard->OnTreeClick,
                    &yard->OnCollectedAllLeaves, &yard->OnBigBucketClick})
      e->Add(nullptr, std::function<void()>([this, e] { raised.push_back(Name(e)); }));
  }

  // Tells the delegates apart by address. The last return needs no test because OnBigBucketClick
  // is the one left of the five; a sixth would come out as "bucket" too.
  std::string Name(const Yard::VoidDelegate* e) const {
    if (e == &yard->OnAppleClick) return "apple";
    if (e == &yard->OnCollectedAllApples) return "apples";
    if (e == &yard->OnTreeClick) return "tree";
    if (e == &yard->OnCollectedAllLeaves) return "leaves";
    return "bucket";
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (const Began& b : began) out.push_back(b.clip);
    return out;
  }
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // One round is tap, fall, eat and core into the bucket, in that order. No time passes between
  // the steps, so FeedApples(5) brings the fifth core before any timed prompt has had a chance to
  // speak.
  void FeedApples(int n) {
    for (int i = 0; i < n; ++i) {
      yard->AppleClick();
      yard->EndAppleFalling();
      yard->EndEatingApple();
      yard->PutToBucket();
    }
  }

  Scene* scene = nullptr;
  Object* core = nullptr;
  Yard* yard = nullptr;
  std::vector<std::string> raised;
};

TEST_F(GoatYardTest, OpensWithMusicOnlyAndFirstSpeaksTwoSecondsAfterTheFirstApple) {
  // The exact list also shows that the music began once in these twenty seconds, although its clip
  // lasts one.
  driver.Seconds(20);
  EXPECT_EQ(Clips(), std::vector<std::string>{"UAZ_Background_1"});
  yard->AppleClick();
  yard->EndAppleFalling();
  yard->EndEatingApple();
  EXPECT_TRUE(core->ActiveSelf()) << "the core is shown when the goat has eaten";
  // The core is not put in the bucket here. With eating done at 0 s, the checks stand at 1.9, 2.1
  // and 12.1 s: a tenth of a second either side of the line due at 2 s, then just after its repeat
  // at 12 s.
  driver.Seconds(1.9);
  EXPECT_EQ(Count("m-27"), 0);
  driver.Seconds(0.2);
  EXPECT_EQ(Count("m-27"), 1);
  driver.Seconds(10);
  EXPECT_EQ(Count("m-27"), 2) << "and again every ten seconds";
}

TEST_F(GoatYardTest, ApplePromptsGoRoundAfterEachCore) {
  FeedApples(1);
  // The first line comes at about 2 s and four more follow at steps of five: 2, 7, 12, 17 and 22
  // s, so 22.1 s takes in exactly five.
  driver.Seconds(2.1 + 5 * 4);
  std::vector<std::string> voice;
  for (const std::string& c : Clips())
    if (c.starts_with("m-")) voice.push_back(c);
  // m-1 opens the round and does not come back: after m-107 the fifth prompt is m-105 again.
  EXPECT_EQ(voice, (std::vector<std::string>{"m-1", "m-105", "m-106", "m-107", "m-105"}));
}

TEST_F(GoatYardTest, FiveCoresAllowTheTreeAndEveryCoreAfterAllowsItAgain) {
  yard->TreeClick();
  FeedApples(4);
  yard->TreeClick();
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "tree"), 0) << "a tap before the fifth core";
  FeedApples(1);
  EXPECT_TRUE(yard->canClickTree);
  EXPECT_EQ(Count("complete_sound"), 1);
  yard->TreeClick();
  // The first tap uses up the permission, so this second one must not raise OnTreeClick again.
  yard->TreeClick();
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "tree"), 1) << "a tap during a serving";
  // A sixth core with no EndLeaves in between: the core by itself gives the tree back and raises
  // OnCollectedAllApples a second time.
  FeedApples(1);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "apples"), 2);
  EXPECT_TRUE(yard->canClickTree);
}

TEST_F(GoatYardTest, FourthServingOpensTheBigBucketAndItsTapEndsTheReminders) {
  FeedApples(5);
  // Three of the four EndLeaves calls must allow the tree again, which the assertion at the top of
  // the next turn checks; after the fourth it stays locked.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(yard->canClickTree) << i;
    yard->TreeClick();
    yard->EndLeaves();
  }
  EXPECT_FALSE(yard->canClickTree);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "leaves"), 1);
  yard->ClickBigBucket();
  auto not_music = [&] { return began.size() - Count("UAZ_Background_1"); };
  // Taken after the tap, so a sound that the tap itself starts is within the baseline. Thirty
  // seconds then covers several of the five- and ten-second gaps that the prompts keep elsewhere.
  const size_t before = not_music();
  driver.Seconds(30);
  EXPECT_EQ(not_music(), before) << "nothing after the drink but the music";
}

// ---- Apples ----

class GoatApplesTest : public GoatYardTest {
 protected:
  InteractiveObject_Apple* MakeApple(const char* name, bool fake) {
    Object* o = Object::Create(name);
    auto* apple = o->AddComponent<InteractiveObject_Apple>();
    apple->isFakeApple = fake;
    return apple;
  }
  void Tap(InteractiveObject_Apple* apple) {
    PointerEventData e;
    apple->OnPointerDown(e);
  }
};

TEST_F(GoatApplesTest, RealAppleLocksTheOthersUntilItsCoreIsInAndDecoysLockNothing) {
  auto* real = MakeApple("Real", false);
  auto* decoy = MakeApple("Decoy", true);
  auto* other = MakeApple("Other", false);
  driver.Frames(2);
  Tap(decoy);
  EXPECT_TRUE(other->isClickable) << "a decoy locks nothing";
  EXPECT_TRUE(raised.empty());
  Tap(real);
  EXPECT_FALSE(other->isClickable);
  Tap(other);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "apple"), 1) << "a locked apple does not answer";
  real->OnEndFallingAnimEvent();
  EXPECT_FALSE(real->GetObject().ActiveSelf()) << "a real apple is gone once it has fallen";
  decoy->OnEndFallingAnimEvent();
  EXPECT_TRUE(decoy->GetObject().ActiveSelf()) << "a decoy lies where it fell";
  // The core goes in without EndEatingApple, so the unlocking hangs on PutToBucket.
  yard->PutToBucket();
  EXPECT_TRUE(other->isClickable);
  EXPECT_FALSE(decoy->isClickable) << "a tapped apple never answers again";
}

// ---- The goat ----

TEST_F(GoatYardTest, EachCoreInTheBucketShowsOneMoreThereAndNoneBeyondTheLast) {
  auto* cores = Object::Create("SmallBucket")->AddComponent<GoatBucketCores>();
  std::vector<Object*> shown;
  for (int i = 0; i < 2; ++i) {
    shown.push_back(Object::Create("Core"));
    cores->Cores.push_back(Ref<Object>(shown.back()));
  }
  Object* sparkle = Object::Create("Sparkle");
  sparkle->SetActive(false);
  cores->Sparkle = Ref<ParticleEmitter>(sparkle->AddComponent<ParticleEmitter>());
  // The resting height is set before the first frames; the fall has to end on 0.4 again, and the
  // check above 0.7 asks for a start more than 0.3 higher.
  shown[0]->GetTransform().SetLocalPosition({0, 0.4f, 0});
  driver.Frames(2);
  EXPECT_FALSE(shown[0]->ActiveSelf() || shown[1]->ActiveSelf()) << "the bucket starts empty";
  yard->PutToBucket();
  EXPECT_TRUE(shown[0]->ActiveSelf());
  EXPECT_FALSE(shown[1]->ActiveSelf());
  EXPECT_GT(shown[0]->GetTransform().LocalPosition().y, 0.7f) << "it drops in from above";
  EXPECT_FALSE(sparkle->ActiveSelf()) << "no sparkles before it lands";
  driver.Seconds(cores->FallTime + 0.1);
  EXPECT_TRUE(sparkle->ActiveSelf()) << "the sparkles puff as it lands";
  EXPECT_NEAR(shown[0]->GetTransform().LocalPosition().y, 0.4f, 1e-4) << "and it rests in its place";
  yard->PutToBucket();
  yard->PutToBucket();
  EXPECT_TRUE(shown[1]->ActiveSelf());
  EXPECT_EQ(cores->Shown(), 2) << "a core past the last shows nothing more";
}

TEST_F(GoatYardTest, EachCountedShakeOfTheTreeLaysTwoMoreSprigsOnTheGrass) {
  auto* fallen = Object::Create("Tree")->AddComponent<GoatFallenLeaves>();
  std::vector<Object*> sprigs;
  // Three sprigs at two a shake: the first shake lays 0 and 1, the second has just 2 left.
  for (int i = 0; i < 3; ++i) {
    sprigs.push_back(Object::Create("Sprig"));
    fallen->Sprigs.push_back(Ref<Object>(sprigs.back()));
  }
  driver.Frames(2);
  EXPECT_FALSE(sprigs[0]->ActiveSelf());
  // Set by hand to skip the five apples that would otherwise open the tree.
  yard->canClickTree = true;
  yard->TreeClick();
  EXPECT_FALSE(sprigs[0]->ActiveSelf()) << "they are still falling";
  yard->TreeClick();  // not counted: the goat is eating
  driver.Seconds(fallen->Delay + 0.1);
  EXPECT_TRUE(sprigs[0]->ActiveSelf() && sprigs[1]->ActiveSelf());
  EXPECT_FALSE(sprigs[2]->ActiveSelf());
  for (int shake = 0; shake < 2; ++shake) {
    yard->canClickTree = true;
    yard->TreeClick();
  }
  driver.Seconds(fallen->Delay + 0.1);
  EXPECT_TRUE(sprigs[2]->ActiveSelf());
  EXPECT_EQ(fallen->Laid(), 3) << "no more than there are";
}

TEST_F(GoatYardTest, LeafServingsAlternateAndLeaveLeavesLying) {
  Object* goat_object = Object::Create("Goat");
  auto* goat = goat_object->AddComponent<GameCharacter_Goat>();
  Object* lying1 = Object::Create("StaticLeaf1");
  Object* lying2 = Object::Create("StaticLeaf2");
  lying1->SetActive(false);
  lying2->SetActive(false);
  goat->StaticLeaf1 = Ref<Object>(lying1);
  goat->StaticLeaf2 = Ref<Object>(lying2);
  driver.Frames(2);
  FeedApples(5);
  yard->TreeClick();
  goat->OnEndLeavesAnimEvent(1);
  EXPECT_EQ(yard->collectedLeaves, 1);
  EXPECT_TRUE(lying1->ActiveSelf());
  EXPECT_FALSE(lying2->ActiveSelf());
  goat->OnEndLeavesAnimEvent(2);
  EXPECT_TRUE(lying2->ActiveSelf());
}

TEST_F(GoatYardTest, GateSwapsTheYardForTheRunOnce) {
  Object* story = Object::Create("GoatStory");
  Object* run = Object::Create("GoatRun");
  run->SetActive(false);
  auto* gate = Object::Create("GardenGate")->AddComponent<GoatYardGate>();
  gate->Story = {Ref<Object>(story)};
  gate->Run = {Ref<Object>(run)};
  gate->Open();
  EXPECT_FALSE(story->ActiveSelf());
  EXPECT_TRUE(run->ActiveSelf());
  // Puts the story back by hand: if the second Open did the swap again, it would hide it and click
  // once more.
  story->SetActive(true);
  gate->Open();
  EXPECT_TRUE(story->ActiveSelf()) << "one way only";
  EXPECT_EQ(Count("click_sound"), 1);
}

// ---- The goat run ----

// A running goat with its panels and one barrier, without clips: the test plays the clip events.
class GoatRunTest : public GoatYardTest {
 protected:
  GoatRunTest() {
    Object* panel_object = Object::Create("GameOverPanel");
    panel_object->SetActive(false);
    panel = panel_object->AddComponent<GoatGameOverPanel>();
    heads = Object::Create("Lives")->AddComponent<GoatHeadPanel>();
    for (Ref<Animator>* head : {&heads->Head1, &heads->Head2, &heads->Head3})
      *head = Ref<Animator>(Object::Create("Head")->AddComponent<Animator>());
    hint = Object::Create("JumpHint");
    hint->SetActive(false);
    Object* mover = Object::Create("Mover");
    Object* path = Object::Create("RunPath");
    // Corners of a 4 by 4 square on the ground. The first leg runs from x 0 to x 4, which the
    // camera test needs in order to see her move along x.
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(4, 0, 0), glm::vec3(4, 0, 4), glm::vec3(0, 0, 4)}) {
      Object* point = Object::Create("P");
      point->SetParent(path, false);
      point->GetTransform().SetPosition(p);
    }
    auto* run = mover->AddComponent<GOAT_RUN>();
    run->ToBigBucketWaypoint = Ref<Object>(path);
    goat_object = Object::Create("RunningGoat");
    goat_object->SetParent(mover, false);
    // Kept inactive while components are added and references set, then switched on at the end, so
    // that whatever the goat does on activation finds them filled.
    goat_object->SetActive(false);
    animator = goat_object->AddComponent<Animator>();
    collider = goat_object->AddComponent<GameCharacter_Goat_Collider>();
    goat = goat_object->AddComponent<Runner>();
    goat->Collider = Ref<GameCharacter_Goat_Collider>(collider);
    goat->GameOverPanel = Ref<GoatGameOverPanel>(panel);
    goat->TutorialHelper = Ref<Object>(hint);
    goat->HeadPanel = Ref<GoatHeadPanel>(heads);
    goat->TWEEN_MOVER = Ref<GOAT_RUN>(run);
    mover_run = run;
    goat_object->SetActive(true);
    driver.Frames(2);
  }
  void Hit() { collider->BrokenCollider(); }
  float TimeScale() const { return mover_run->TimeScale(); }
  int StopsRaised() const { return stops; }

  GoatGameOverPanel* panel = nullptr;
  GoatHeadPanel* heads = nullptr;
  Object* hint = nullptr;
  Object* goat_object = nullptr;
  Animator* animator = nullptr;
  GameCharacter_Goat_Collider* collider = nullptr;
  Runner* goat = nullptr;
  GOAT_RUN* mover_run = nullptr;
  // Stays at zero unless a test subscribes to OnStopRunner, as the three-hit test does.
  int stops = 0;
};

TEST_F(GoatRunTest, AJumpWaitsForItsMiddleAndIsRewardedOnlyInAJumpZone) {
  ASSERT_TRUE(goat->isCanJump);
  goat->GoatJump();
  EXPECT_FALSE(goat->isCanJump);
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kJumping);
  EXPECT_EQ(Count("complete_sound"), 0) << "a jump outside a jump zone";
  // From the top to the middle the animation runs at kTopAnimationSpeed; the middle event restores
  // 1, brings the mover back to kRunning and allows the next jump, before the jump's end event.
  goat->OnJumpTopAnimEvent();
  EXPECT_FLOAT_EQ(animator->Speed(), Runner::kTopAnimationSpeed);
  goat->OnJumpMiddleAnimEvent();
  EXPECT_TRUE(goat->isCanJump);
  EXPECT_FLOAT_EQ(animator->Speed(), 1);
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kRunning);
  collider->JumpCollider();
  EXPECT_TRUE(hint->ActiveSelf());
  goat->GoatJump();
  EXPECT_EQ(Count("complete_sound"), 1);
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(GoatRunTest, AHitInMidJumpBringsTheAnimationBackToFullSpeed) {
  goat->GoatJump();
  goat->OnJumpTopAnimEvent();
  // The middle event, which would restore the speed, never comes in this test, so the hit must
  // restore it itself; otherwise the bump would run at the jump's top speed.
  Hit();
  EXPECT_FLOAT_EQ(animator->Speed(), 1);
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kRunning);
  EXPECT_FALSE(goat->isCanJump) << "until the end of the bump";
  goat->OnBrokenEndAnimEvent();
  EXPECT_TRUE(goat->isCanJump);
}

TEST_F(GoatRunTest, ThreeHitsStopTheRunAndNothingLateCountsAgain) {
  yard->OnStopRunner.Add(nullptr, std::function<void()>([this] { ++stops; }));
  // Two hits without OnBrokenEndAnimEvent between them both count: lives go 3, 2, 1.
  Hit();
  Hit();
  goat->GoatJump();  // not allowed during a bump
  EXPECT_EQ(goat->allLives, 1);
  goat->OnBrokenEndAnimEvent();
  goat->GoatJump();
  goat->OnJumpTopAnimEvent();
  Hit();
  EXPECT_EQ(goat->allLives, 0);
  EXPECT_EQ(StopsRaised(), 1);
  EXPECT_FLOAT_EQ(animator->Speed(), 1);
  // The cut-short jump's events and another block come late.
  goat->OnJumpMiddleAnimEvent();
  goat->OnJumpEndAnimEvent();
  Hit();
  EXPECT_FALSE(goat->isCanJump);
  EXPECT_EQ(goat->allLives, 0);
  EXPECT_EQ(StopsRaised(), 1);
  goat->OnStopSpeedAnimEvent();
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kStopped);
  EXPECT_FALSE(panel->GetObject().ActiveSelf());
  driver.Seconds(4.1);
  EXPECT_TRUE(panel->GetObject().ActiveSelf()) << "the game-over panel after four seconds";
}

TEST_F(GoatRunTest, ContinueGoesOnWithOneLifeAndReloadWithThree) {
  for (int i = 0; i < 3; ++i) {
    Hit();
    goat->OnBrokenEndAnimEvent();
  }
  goat->OnStopSpeedAnimEvent();
  driver.Seconds(4.1);
  ASSERT_TRUE(panel->GetObject().ActiveSelf());
  driver.Frames(2);
  panel->Continue();
  EXPECT_FALSE(panel->GetObject().ActiveSelf());
  EXPECT_EQ(goat->allLives, 1);
  EXPECT_TRUE(goat->isCanJump);
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kRunning);
  Hit();
  EXPECT_EQ(goat->allLives, 0) << "the next hit ends the run again";
  goat->OnStopSpeedAnimEvent();
  driver.Seconds(4.1);
  panel->Reload();
  EXPECT_EQ(goat->allLives, 3);
  EXPECT_TRUE(goat->isCanJump);
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kRunning);
  EXPECT_FLOAT_EQ(animator->Speed(), 1);
}

// The running goat's state machine with still clips, its transitions as in the game.
constexpr const char* kRunController = R"(
parameters: [{name: Jump, type: trigger}, {name: Broken, type: trigger}, {name: Stop, type: trigger}]
clips: {still: {length: 1, loop: true, curves: []}, once: {length: 1, curves: []}}
default: Run
states:
  - {name: Run, clip: still}
  - {name: Jump, clip: once}
  - {name: Broken, clip: once}
  - {name: Stop, clip: once}
transitions:
  - {from: any, to: Stop, trigger: Stop}
  - {from: any, to: Broken, trigger: Broken}
  - {from: any, to: Jump, trigger: Jump}
  - {from: Jump, to: Run, exit_time: 1}
  - {from: Broken, to: Run, exit_time: 1}
)";

TEST_F(GoatRunTest, ATapAtTheLastHitNeitherLiftsTheGoatOutOfHerStopNorOutlivesContinue) {
  std::vector<SceneError> errors;
  // Registers the parsed text under a resource path, so Load can return it by that path with no
  // file on disk.
  ControllerLibrary::Get().Add(
      "test/goat_run.controller.yaml",
      AnimatorController::Parse("test/goat_run.controller.yaml", kRunController, errors));
  ASSERT_TRUE(errors.empty());
  animator->SetController(ControllerLibrary::Get().Load("test/goat_run.controller.yaml", errors));
  driver.Frames(2);
  // Broken lasts 1 s and leaves at exit time 1, so 1.1 s brings the machine back to Run. The clips
  // carry no events, so the end of the bump is called by hand.
  for (int i = 0; i < 2; ++i) {
    Hit();
    driver.Seconds(1.1);
    goat->OnBrokenEndAnimEvent();
  }
  ASSERT_EQ(animator->CurrentState().name, "Run");
  // The tap and the last block in one frame, before the state machine steps.
  goat->GoatJump();
  Hit();
  // Stop and Jump are both asked for before a step. A Jump trigger left set would lift her out of
  // Stop on a later frame, since a transition from any state also leaves Stop.
  driver.Frames(3);
  EXPECT_EQ(animator->CurrentState().name, "Stop") << "the jump asked for in the same frame is forgotten";
  collider->JumpCollider();
  EXPECT_FALSE(hint->ActiveSelf()) << "no jump hint once she stops";
  goat->OnStopSpeedAnimEvent();
  driver.Seconds(4.1);
  // Stop has no transition of its own back to Run, so Continue has to put the machine there.
  panel->Continue();
  driver.Frames(3);
  EXPECT_EQ(animator->CurrentState().name, "Run");
  EXPECT_FLOAT_EQ(TimeScale(), GOAT_RUN::kRunning);
  EXPECT_EQ(Count("lose_sound"), 1);
}

TEST_F(GoatRunTest, EachZoneOfABarrierAnswersOnceUntilTheRunRestarts) {
  Object* barrier_object = Object::Create("Barrier");
  auto* barrier = barrier_object->AddComponent<InteractiveObject_Barrier>();
  auto zone = [&](const char* tag) {
    Object* o = Object::Create(tag);
    o->SetTag(tag);
    o->SetParent(barrier_object, false);
    return o->AddComponent<BoxCollider>();
  };
  BoxCollider* light_zone = zone("Light");
  BoxCollider* jump = zone("Jump");
  BoxCollider* block = zone("Block");
  Object* light = Object::Create("HightLight");
  light->SetActive(false);
  barrier->LightZone = Ref<BoxCollider>(light_zone);
  barrier->Jump = Ref<BoxCollider>(jump);
  barrier->Block = Ref<BoxCollider>(block);
  barrier->HightLight = Ref<Object>(light);
  driver.Frames(2);
  // Called directly, as physics would on contact. Each collider goes off when it has answered, so
  // one pass cannot count twice: a block costs one life, 3 to 2.
  collider->OnTriggerEnter(*light_zone);
  EXPECT_TRUE(light->ActiveSelf());
  EXPECT_FALSE(light_zone->Enabled());
  collider->OnTriggerEnter(*jump);
  EXPECT_FALSE(jump->Enabled());
  EXPECT_TRUE(goat->isWaitJump);
  collider->OnTriggerEnter(*block);
  EXPECT_FALSE(block->Enabled());
  EXPECT_EQ(goat->allLives, 2);
  driver.Seconds(4.1);
  EXPECT_FALSE(light->ActiveSelf()) << "the warning light goes out after four seconds";
  // Restarting must bring back what the pass switched off, or the next run would meet a barrier
  // that no longer reacts.
  yard->RestartRunner();
  EXPECT_TRUE(light_zone->Enabled() && jump->Enabled() && block->Enabled());
}

TEST_F(GoatRunTest, TheCameraGlidesAfterTheGoatAlongXAndStopsAtTheTracksEnds) {
  Object* rig = Object::Create("RunCamera");
  // x starts at -5, below MinX, so being at the goat after one frame means the camera was set on
  // her and did not glide there.
  rig->GetTransform().SetPosition({-5, 2, -6});
  auto* camera = rig->AddComponent<GoatRunCamera>();
  camera->Target = Ref<Object>(goat_object);
  camera->MinX = -1;
  camera->MaxX = 3;
  driver.Frames(1);
  const float start = goat_object->GetTransform().Position().x;
  EXPECT_NEAR(rig->GetTransform().Position().x, start, 0.05f) << "it starts on the goat";
  driver.Seconds(1);
  const float goat_x = goat_object->GetTransform().Position().x;
  const float rig_x = rig->GetTransform().Position().x;
  EXPECT_GT(goat_x, start + 1);
  EXPECT_GT(rig_x, start + 0.3f) << "it follows";
  EXPECT_LT(rig_x, goat_x) << "it glides behind, never jumps";
  driver.Seconds(2.2f);
  EXPECT_GT(goat_object->GetTransform().Position().x, 3.5f) << "she is on the far side";
  EXPECT_NEAR(rig->GetTransform().Position().x, 3, 0.1f) << "it stops at its end";
  // The goat's y and z are not followed: both stay as they were placed.
  EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, 2);
  EXPECT_FLOAT_EQ(rig->GetTransform().Position().z, -6);
}

}  // namespace
}  // namespace engine
