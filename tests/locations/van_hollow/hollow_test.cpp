/*
 * Plays the hollow's story on simulated frames and checks what a player would notice: lines begun,
 * camera place, things shown or hidden. A base fixture builds the scene, camera and story script;
 * derived fixtures add the bucket, photographs, lamp or squirrels, while the calendar runs alone
 * on its own driver. Tests move the story either by calling the script directly or by sending
 * pointer and animation events to the props, which report to it. The completed-level variable and
 * the skill are shared beyond one test, so they are set before the script starts and put back
 * afterwards.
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
#include "framework/scenes/scene_loader.h"
#include "game/audio/sound_presets.h"
#include "game/core/game_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/van_hollow/hollow/hollow_story.h"
#include "locations/van_hollow/hollow/lamp_and_calendar.h"
#include "locations/van_hollow/hollow/mushrooms_and_nuts.h"
#include "locations/van_hollow/hollow/photo_cards.h"
#include "locations/van_hollow/hollow/squirrels.h"

namespace engine {
namespace {

using Hollow = SceneSquirrelHollowManager;

// The hollow in code: the script on the camera rig with its camera places, a darkness sprite and
// short voice lines, on the real frame loop. There is no film player, so the opening runs at once.
class HollowTest : public testing::SoundTest {
 protected:
  // Waits in the tests are worked out from this length, so changing it shifts when the opening
  // ends and when the reminder after it is due.
  static constexpr double kLine = 1;  // seconds of every line here

  // Builds everything but leaves the script switched off, so that a test can still add handlers or
  // set variables before calling Start.
  HollowTest() {
    for (const char* line : {"m-4", "m-5", "m-6", "m-7", "m-10", "m-22", "m-24", "m-32", "m-33", "m-34",
                             "m-35", "m-62", "openHelpPanel", "hare_snore", "clear", "clearPictures"})
      AddClip(line, kLine);
    // The variable is not owned by the fixture. A value left over from an earlier test would turn
    // this visit into a revisit.
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    scene = World::Get().CreateScene("SceneLocationSquirrelHollow");
    World::Get().SetActiveScene(scene);
    camera = Object::Create("Camera");
    for (const char* name : {"DefaultPos", "SleepLeft", "SleepRight", "EndPos"}) {
      Object* place = Object::Create(name);
      // The x coordinate is the index in the list, read before the push: 0, 1, 2, 3. Places lie at
      // least one unit apart, so CameraAt cannot mistake one for another.
      place->GetTransform().SetPosition({static_cast<float>(places.size()), 2, 8});
      places.push_back(place);
    }
    helper = Object::Create("Helper");
    // Hidden from the start, so finding it active later means that the hint was really shown.
    helper->SetActive(false);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    darkness->AddComponent<FadeCameraSprite>()->SetA(1);
    Object* script = Object::Create("Hollow");
    script->SetParent(camera, false);
    // Switched off before the component is added, so that the references below are filled in
    // before its first frame.
    script->SetActive(false);
    hollow = script->AddComponent<Hollow>();
    hollow->SceneCamera = Ref<Object>(camera);
    hollow->DefaultPos = Ref<Object>(places[0]);
    hollow->CameraPosSleepLeft = Ref<Object>(places[1]);
    hollow->CameraPosSleepRight = Ref<Object>(places[2]);
    hollow->EndPos = Ref<Object>(places[3]);
    hollow->HelperMushrooms = Ref<Object>(helper);
  }
  // The reminder is stopped through a static call, not through this hollow, so one still waiting
  // when a test ends is stopped here and not left to the next test.
  ~HollowTest() override { SoundPresets::StopLigtsOffReminder(); }

  // Creates the script and lets its first frames run.
  void Start() {
    // Whatever the script must find at its beginning, such as the completed-level variable or a
    // handler for the sleep state, has to be in place before this call.
    hollow->GetObject().SetActive(true);
    driver.Frames(2);
  }
  // Counts how often a clip has begun, not whether it was heard to its end. Lines shared by the
  // opening and the reminders add up here, which is why a test may wait for the second "m-34".
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  // Compares positions alone; the camera's angles play no part.
  bool CameraAt(const Object* place) const {
    return glm::distance(camera->GetTransform().Position(), place->GetTransform().Position()) < 1e-4f;
  }

  Scene* scene = nullptr;
  Object* camera = nullptr;
  std::vector<Object*> places;
  Object* helper = nullptr;
  Hollow* hollow = nullptr;
};

TEST_F(HollowTest, BucketReminderBeginsTwelveSecondsAfterTheOpeningLinesAndHintsLater) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return Count("m-24") == 1; }, 6));
  // The four opening lines end four seconds later; the reminder's "m-34" comes 12 s after that.
  ASSERT_TRUE(RunUntil([&] { return Count("m-33") == 1; }, 6));
  // "m-33" has just begun and lasts one second, so this wait ends 11 s after the opening, one
  // second short of the reminder. The two-second window below then covers the twelfth second.
  driver.Seconds(kLine + 11);
  EXPECT_EQ(Count("m-34"), 1) << "only the opening's own";
  ASSERT_TRUE(RunUntil([&] { return Count("m-34") == 2; }, 2));
  EXPECT_FALSE(helper->ActiveSelf());
  // Sixteen seconds leave one second of slack over the fifteen the hint needs, counted from the
  // "m-34" that opened the pass.
  ASSERT_TRUE(RunUntil([&] { return helper->ActiveSelf(); }, 16)) << "the arrow 15 s into the pass";
  EXPECT_GE(Count("openHelpPanel"), 1);
}

TEST_F(HollowTest, BucketFullDuringTheOpeningStopsItAndNoReminderOrHintEverComes) {
  Start();
  // Catches the opening in the middle: the second line has begun and "m-34" is still queued.
  ASSERT_TRUE(RunUntil([&] { return Count("m-32") == 1; }, 8));
  hollow->AllItemsOnBucket();
  EXPECT_TRUE(hollow->AllInBucket);
  // Long enough for all that must stay away: four seconds of opening, twelve of waiting and
  // fifteen until the hint make 31 s.
  driver.Seconds(60);
  EXPECT_EQ(Count("m-34"), 0) << "the queue stopped before its third line";
  EXPECT_EQ(Count("m-22"), 1);
  EXPECT_FALSE(helper->ActiveSelf());
}

TEST_F(HollowTest, PendingHintOfAReminderPassDiesWithTheFullBucket) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return Count("m-34") == 2; }, 30));  // a reminder pass began
  // The hint is due 15 s into the pass, so after five seconds it is still pending. The 20 s that
  // follow the full bucket carry the clock to 25 s, well past that moment.
  driver.Seconds(5);
  hollow->AllItemsOnBucket();
  driver.Seconds(20);
  EXPECT_FALSE(helper->ActiveSelf());
  EXPECT_EQ(Count("openHelpPanel"), 0);
}

TEST_F(HollowTest, OnlyTheLastPhotoMovesTheStoryOnTwoSecondsAfterItsLine) {
  int cleared = 0;
  hollow->OnAllPhotoCleared.Add(nullptr, std::function<void()>([&] { ++cleared; }));
  Start();
  hollow->FirstSquirrelSleaped();
  EXPECT_TRUE(hollow->CanClearPhotos);
  // Three of the four photographs: the story must count them without a word and without setting
  // its flag.
  for (int i = 0; i < 3; ++i) hollow->ClearPhoto();
  driver.Seconds(3);
  EXPECT_FALSE(hollow->AllPhotoClear);
  EXPECT_EQ(Count("m-22"), 0);
  hollow->ClearPhoto();
  EXPECT_TRUE(hollow->AllPhotoClear);
  driver.Frames(2);
  EXPECT_EQ(Count("m-22"), 1);
  // Brackets the two-second delay from both sides: nothing after about 1.8 s, done by about 2.2 s.
  // The gap leaves room for the length of a frame.
  driver.Seconds(1.8);
  EXPECT_EQ(cleared, 0);
  driver.Seconds(0.4);
  EXPECT_EQ(cleared, 1);
  // The story has moved on to the second sleeper's camera place.
  EXPECT_TRUE(CameraAt(places[2]));
  // The photo reminder ended with the last photo.
  const int lines = Count("m-33");
  driver.Seconds(30);
  EXPECT_EQ(Count("m-33"), lines);
}

TEST_F(HollowTest, LampIsAcceptedOnlyAtTheEndAndEndsTheLevelAfterTheFinalPhrase) {
  hollow->OnAllPhotoCleared.Add(nullptr, std::function<void()>([] {}));
  Start();
  EXPECT_FALSE(hollow->CanTurnOffLights());
  hollow->AllItemsOnBucket();
  // The calls go straight to the story, which counts them although the first squirrel never slept
  // here. Waiting for that sleep is checked with the photo cards, in PhotoTest.
  for (int i = 0; i < 4; ++i) hollow->ClearPhoto();
  EXPECT_FALSE(hollow->CanTurnOffLights()) << "the second squirrel is awake";
  hollow->SecondSquirrelSleaped();
  ASSERT_TRUE(hollow->CanTurnOffLights());
  // The final phrase may be either of two clips, and "m-22" is also spoken at earlier steps.
  // Taking the sum before the lamp goes out lets the test ask for exactly one more, whichever is
  // chosen.
  const int finals = Count("m-22") + Count("m-62");
  hollow->TurnOffLight();
  EXPECT_TRUE(hollow->AllLightsOff);
  driver.Frames(2);
  EXPECT_EQ(Count("m-22") + Count("m-62"), finals + 1) << "the final phrase";
  driver.Seconds(2);
  EXPECT_GT(FadeCameraSprite::Instance()->GetA(), 0.5f) << "the hollow goes dark";
}

TEST_F(HollowTest, RevisitSleepsAtOnceSpeaksOneLineAndNeverLetsTheChildPlay) {
  // Must come before Start, since the script decides at its beginning whether this is a revisit.
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  int sleeping = 0;
  hollow->OnStartSleepState.Add(nullptr, std::function<void()>([&] { ++sleeping; }));
  bool control = false;
  Object* listener = Object::Create("Listener");
  GameSceneManager::ControlStateUpdated().Add(listener->AddComponent<Component>(),
                                              std::function<void(bool)>([&](bool on) { control = on; }));
  Start();
  EXPECT_EQ(sleeping, 1);
  EXPECT_TRUE(CameraAt(places[3]));
  // The single line is due two seconds in: none yet at 1.8 s, one by 2.2 s.
  driver.Seconds(1.8);
  EXPECT_EQ(Count("m-10"), 0);
  driver.Seconds(0.4);
  EXPECT_EQ(Count("m-10"), 1);
  driver.Seconds(8);
  EXPECT_FALSE(control);
  EXPECT_EQ(Count("SquirrelsBackMusic"), 0);
  // Keeps the revisit from leaking into later tests. The checks above are EXPECTs, which do not
  // leave the body when they fail, so this line is still reached; an ASSERT would skip it.
  BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
}

// The things for the bucket and the bucket itself, in the drag skill.
class BucketTest : public HollowTest {
 protected:
  // Lays out five things although four fill the bucket, so that a drop after the full one can be
  // tested. Even indices are mushrooms and odd ones nuts, which puts both kinds through the same
  // shared item fields.
  BucketTest() {
    GameSettingsCustom::SetSkill(Skill::Advanced);
    Start();
    Object* b = Object::Create("Bucket");
    bucket = b->AddComponent<BucketPineconesAndMushrooms>();
    for (int i = 0; i < 5; ++i) {
      Object* o = Object::Create("Mushroom" + std::to_string(i));
      // A size other than one shows whether a refused drag wrongly resets the item's scale.
      o->GetTransform().SetLocalScale({1.2f, 1.2f, 1.2f});
      drags[i] = o->AddComponent<DragableObjectComponent>();
      o->AddComponent<TweenAnimation>()->AutoPlay = false;
      Object* shadow = Object::Create("Shadow");
      shadow->SetParent(o, false);
      Object* place = Object::Create("Place" + std::to_string(i));
      place->SetParent(b, false);
      place->GetTransform().SetLocalPosition({0.1f * i, 0.4f, 0});
      if (i % 2 == 0) {
        items[i] = o->AddComponent<InteractiveObject_Dragable_Mushroom>();
      } else {
        items[i] = o->AddComponent<InteractiveObject_Dragable_Nut>();
      }
      items[i]->Bucket = Ref<BucketPineconesAndMushrooms>(bucket);
      items[i]->TargetTransform = Ref<Object>(place);
      items[i]->Shadow = Ref<Object>(shadow);
    }
    bucket_hit.object = Ref<Object>(b);
    // Counts the reports of a full bucket, not the items in it.
    hollow->OnAllItemsOnBucket.Add(nullptr, std::function<void()>([this] { ++full; }));
    driver.Frames(2);
  }
  // The skill is a global setting, so later tests would otherwise inherit the drag skill.
  ~BucketTest() override { GameSettingsCustom::SetSkill(Skill::Easy); }

  // Sends the events of a successful drag in their real order: begin, pass over the bucket,
  // release over it. No frame runs in between. The item must already be unlocked, because the
  // first event is where a locked one refuses.
  void DropInBucket(int i) {
    PointerEventData e;
    drags[i]->OnBeginDragEvent(e);
    drags[i]->OnDragOverSucsessObjectEvent(bucket_hit);
    drags[i]->OnEndDragOverSucsessObjectEvent(bucket_hit);
  }

  BucketPineconesAndMushrooms* bucket = nullptr;
  DragableObjectComponent* drags[5] = {};
  HollowBucketItem* items[5] = {};
  CastHit bucket_hit;
  int full = 0;
};

TEST_F(BucketTest, LockedItemOnlyRefusesTheDragAndKeepsItsShadowWiggleAndSize) {
  ASSERT_FALSE(items[0]->ControllEnabled) << "locked until the story lets the child play";
  PointerEventData e;
  drags[0]->OnBeginDragEvent(e);
  EXPECT_FALSE(drags[0]->IsCanDrag);
  EXPECT_TRUE(items[0]->Shadow->ActiveSelf());
  EXPECT_EQ(drags[0]->GetTransform().LocalScale(), glm::vec3(1.2f));
  // Its wiggle goes on: it still answers later, once the story unlocks it.
  driver.Seconds(3);
  ASSERT_TRUE(RunUntil([&] { return items[0]->ControllEnabled; }, 6));
  // The same event that was refused above is accepted now, so a refusal must leave nothing behind
  // that blocks later drags.
  drags[0]->OnBeginDragEvent(e);
  EXPECT_TRUE(drags[0]->IsCanDrag);
  EXPECT_FALSE(items[0]->Shadow->ActiveSelf()) << "carried, it leaves its shadow behind";
}

TEST_F(BucketTest, DropsFillTheBucketAndEveryItemFromTheFourthTellsTheStory) {
  ASSERT_TRUE(RunUntil([&] { return items[0]->ControllEnabled; }, 4));
  // No frames run between the drops and the checks, so counting and reporting have to happen
  // inside the drag events themselves.
  for (int i = 0; i < 3; ++i) DropInBucket(i);
  EXPECT_EQ(full, 0);
  EXPECT_EQ(bucket->itemsCollected, 3);
  DropInBucket(3);
  EXPECT_EQ(full, 1);
  DropInBucket(4);
  EXPECT_EQ(full, 2) << "a fifth item reports again";
  // In the bucket for good: placed at once, staying there, and locked.
  EXPECT_EQ(drags[2]->GetObject().Parent(), &bucket->GetObject());
  EXPECT_FALSE(drags[2]->IsAnimMoveToStartPos) << "no way back to its start";
  PointerEventData e;
  // A new drag on a placed item must be refused, or a thing could be taken out again after it was
  // counted.
  drags[2]->OnBeginDragEvent(e);
  EXPECT_FALSE(drags[2]->IsCanDrag);
}

// The arrow points at a thing on the floor: as each goes in it moves on to the next one left,
// and it never stays over an empty spot.
TEST_F(BucketTest, TheHintArrowMovesOnAsEachThingGoesIn) {
  for (int i = 0; i < 5; ++i) {
    // Each thing's x is its index, so the arrow's x tells directly which thing it points at.
    drags[i]->GetTransform().SetPosition({static_cast<float>(i), 0, 5});
    // Their wiggle here only turns in place, so that they stay where they lie.
    TweenAnimation* wiggle = drags[i]->GetObject().GetComponent<TweenAnimation>();
    wiggle->Kind = TweenKind::Rotate;
    wiggle->Relative = true;
  }
  const auto arrow_over = [&] { return helper->GetTransform().Position().x; };
  // Opening, wait and hint delay take about 31 s together, so a minute is ample.
  ASSERT_TRUE(RunUntil([&] { return helper->ActiveSelf(); }, 60)) << "a reminder pass shows it";
  EXPECT_NEAR(arrow_over(), 0, 1e-4f);
  EXPECT_GT(helper->GetTransform().Position().y, 0.3f) << "above the thing, not in it";
  DropInBucket(0);
  ASSERT_TRUE(helper->ActiveSelf());
  EXPECT_NEAR(arrow_over(), 1, 1e-4f);
  // Takes a thing the arrow is not pointing at; the arrow must not jump. When thing 1 goes next,
  // it has to skip the missing 2 and land on 3.
  DropInBucket(2);
  EXPECT_NEAR(arrow_over(), 1, 1e-4f) << "still over a thing on the floor";
  DropInBucket(1);
  EXPECT_NEAR(arrow_over(), 3, 1e-4f);
  // The fourth drop fills the bucket, so the arrow goes away even though thing 4 still lies on the
  // floor.
  DropInBucket(3);
  EXPECT_FALSE(helper->ActiveSelf()) << "the bucket is full";
}

TEST_F(BucketTest, ReleasedElsewhereTheShadowComesBack) {
  ASSERT_TRUE(RunUntil([&] { return items[1]->ControllEnabled; }, 4));
  PointerEventData e;
  drags[1]->OnBeginDragEvent(e);
  ASSERT_FALSE(items[1]->Shadow->ActiveSelf());
  // An empty hit stands for letting go over nothing.
  drags[1]->OnEndDragOverNotSucsessObjectEvent(CastHit{});
  EXPECT_TRUE(items[1]->Shadow->ActiveSelf());
  EXPECT_EQ(bucket->itemsCollected, 0);
}

// Two photographs on the wall, each with its dust.
class PhotoTest : public HollowTest {
 protected:
  PhotoTest() {
    Start();
    Object* point = Object::Create("ClearPhotoPoint");
    point->GetTransform().SetPosition({0, 1.5f, 10});
    // The point is tilted about x by 11 degrees and the photographs are turned about y by 10. The
    // two never share an axis, so a test can tell from one angle whose pose a photograph has
    // taken.
    point->GetTransform().SetEuler({11, 0, 0});
    for (int i = 0; i < 2; ++i) {
      Object* o = Object::Create("Photo" + std::to_string(i));
      o->GetTransform().SetPosition({1.0f + i, 1.5f, 12});
      o->GetTransform().SetEuler({0, 10, 0});
      o->AddComponent<BoxCollider>();
      clicks[i] = o->AddComponent<ClickableComponent>();
      Object* dust = Object::Create("Dust" + std::to_string(i));
      dust->SetParent(o, false);
      masks[i] = dust->AddComponent<mHolePainter2>();
      photos[i] = o->AddComponent<InteractiveObject_PhotoCard>();
      photos[i]->ClearPhotoPoint = Ref<Object>(point);
      photos[i]->Mask = Ref<mHolePainter2>(masks[i]);
      // Photograph 0 hangs about 2.2 units from the point; a high speed keeps its flight well
      // within the waits of the tests.
      photos[i]->PhotoMoveSpeed = 50;
    }
    // The cards do not answer taps until the story gives the child control.
    RunUntil([&] { return photos[0]->ControllEnabled; }, 4);
  }
  void Tap(int i) {
    PointerEventData e;
    clicks[i]->OnPointerDownEvent(e);
  }
  ClickableComponent* clicks[2] = {};
  mHolePainter2* masks[2] = {};
  InteractiveObject_PhotoCard* photos[2] = {};
};

TEST_F(PhotoTest, OnePhotoAtATimeAndOnlyOnceTheFirstSquirrelSleeps) {
  Tap(0);
  EXPECT_FALSE(photos[0]->InClearState()) << "the first squirrel is still awake";
  hollow->FirstSquirrelSleaped();
  Tap(0);
  ASSERT_TRUE(photos[0]->InClearState());
  // The clearing point's angles are taken at once, before the flight.
  EXPECT_NEAR(photos[0]->GetTransform().Euler().x, 11, 1e-3);
  Tap(1);
  EXPECT_FALSE(photos[1]->InClearState()) << "another is out";
  ASSERT_TRUE(RunUntil([&] { return masks[0]->isEnabled; }, 2)) << "the dust answers once it is close";
  EXPECT_FALSE(photos[0]->GetComponent<BoxCollider>()->Enabled());
  // Calling the mask's callback by hand stands for rubbing off the last dust. It may be called
  // only once the photograph is out, as waited for above; the card then tells the hollow at once,
  // without a frame.
  masks[0]->CleaningEnd();
  EXPECT_TRUE(photos[0]->IsCleared());
  EXPECT_EQ(hollow->ClearedPhotos(), 1);
  EXPECT_FALSE(masks[0]->CleaningEnd) << "the callback is given back";
  Tap(1);
  EXPECT_TRUE(photos[1]->InClearState()) << "the next may come while the first flies home";
  Tap(0);
  EXPECT_FALSE(photos[0]->InClearState()) << "a clean photo stays on the wall";
  ASSERT_TRUE(RunUntil([&] { return !hollow->InClearPhotoActionState; }, 2));
}

TEST_F(PhotoTest, CleanPhotoFliesHomeWithItsOwnAngles) {
  hollow->FirstSquirrelSleaped();
  const glm::vec3 home = photos[0]->GetTransform().Position();
  Tap(0);
  ASSERT_TRUE(RunUntil([&] { return masks[0]->isEnabled; }, 2));
  masks[0]->CleaningEnd();
  driver.Seconds(0.5);
  EXPECT_NEAR(photos[0]->GetTransform().Euler().x, 11, 1e-3) << "still sparkling at the point";
  // Exact equality is meant: the flight has to finish on the very position it left, so that no
  // small error remains on the wall.
  ASSERT_TRUE(RunUntil([&] { return photos[0]->GetTransform().Position() == home; }, 3));
  EXPECT_NEAR(photos[0]->GetTransform().Euler().y, 10, 1e-3);
}

// The rubbing hand comes out only while a photograph waits, rubbed by no finger, before the camera.
TEST_F(PhotoTest, RubHintShowsOnlyWhileTheDustWaitsForAFinger) {
  Object* hint = Object::Create("RubHint");
  Object* hand = Object::Create("Hand");
  // The hand is a child of the hint, so it can be hidden while the object that decides about it
  // stays active.
  hand->SetParent(hint, false);
  auto* rub = hint->AddComponent<PhotoRubHint>();
  rub->Photos = {Ref<InteractiveObject_PhotoCard>(photos[0]), Ref<InteractiveObject_PhotoCard>(photos[1])};
  rub->Hand = Ref<Object>(hand);
  driver.Frames(2);
  EXPECT_FALSE(hand->ActiveSelf()) << "nothing is out";
  hollow->FirstSquirrelSleaped();
  Tap(1);
  ASSERT_TRUE(RunUntil([&] { return masks[1]->isEnabled; }, 2));
  EXPECT_FALSE(hand->ActiveSelf()) << "the dust has only just come";
  ASSERT_TRUE(RunUntil([&] { return hand->ActiveSelf(); }, rub->Delay + 0.1));
  // The finger goes in through the platform's input queue, not as an event on the photograph, and
  // needs a frame to be seen.
  driver.Platform().GetInput().Push({platform::InputEvent::Type::PointerDown, 0, 5, 5});
  driver.Frames(1);
  EXPECT_FALSE(hand->ActiveSelf()) << "a finger is rubbing";
  driver.Platform().GetInput().Push({platform::InputEvent::Type::PointerUp, 0, 5, 5});
  ASSERT_TRUE(RunUntil([&] { return hand->ActiveSelf(); }, rub->Delay + 0.1));
  masks[1]->CleaningEnd();
  driver.Frames(1);
  EXPECT_FALSE(hand->ActiveSelf()) << "clean, it flies home";
}

// The minding squirrel cheers once for each photograph that comes clean, and not for those that
// were clean before she looked.
TEST_F(PhotoTest, EachPhotoComingCleanGivesOneCheer) {
  hollow->FirstSquirrelSleaped();
  // The first photograph is cleaned before the squirrel exists, so she finds it clean at her first
  // look.
  Tap(0);
  ASSERT_TRUE(RunUntil([&] { return masks[0]->isEnabled; }, 2));
  masks[0]->CleaningEnd();
  Object* squirrel = Object::Create("Squirrel");
  auto* cheer = squirrel->AddComponent<SquirrelCheer>();
  cheer->Photos = {Ref<InteractiveObject_PhotoCard>(photos[0]), Ref<InteractiveObject_PhotoCard>(photos[1])};
  driver.Frames(3);
  EXPECT_EQ(cheer->Cheers(), 0) << "that one was clean already";
  // While one photograph is out the next tap is refused, so the test waits until the hollow is
  // free again.
  ASSERT_TRUE(RunUntil([&] { return !hollow->InClearPhotoActionState; }, 2));
  Tap(1);
  ASSERT_TRUE(RunUntil([&] { return masks[1]->isEnabled; }, 2));
  EXPECT_EQ(cheer->Cheers(), 0);
  masks[1]->CleaningEnd();
  // Three frames, not one: the photograph stays clean, and the cheer must not be counted anew on
  // each frame.
  driver.Frames(3);
  EXPECT_EQ(cheer->Cheers(), 1);
}

// The lamp and the calendar.
class LampTest : public HollowTest {
 protected:
  LampTest() {
    hollow->OnAllPhotoCleared.Add(nullptr, std::function<void()>([] {}));
    Start();
    Object* l = Object::Create("Lamp");
    // The light is not a child of the lamp, so hiding the lamp does not switch it off; the tests
    // see whether it is put out for itself.
    light = Object::Create("Light");
    l->AddComponent<ClickableComponent>();
    lamp = l->AddComponent<InteractiveObject_SquirrelsLamp>();
    lamp->MLight = Ref<Object>(light);
    driver.Frames(1);
    RunUntil([&] { return lamp->ControllEnabled; }, 4);
  }
  void Tap() {
    PointerEventData e;
    lamp->GetComponent<ClickableComponent>()->OnPointerDownEvent(e);
  }
  Object* light = nullptr;
  InteractiveObject_SquirrelsLamp* lamp = nullptr;
};

TEST_F(LampTest, TapBeforeTheSecondSquirrelSleepsDoesNothingThenPutsTheLampOut) {
  hollow->AllItemsOnBucket();
  for (int i = 0; i < 4; ++i) hollow->ClearPhoto();
  // Bucket and photographs are done, so the waking second squirrel is the one thing that still
  // holds the lamp back.
  Tap();
  EXPECT_TRUE(lamp->GetObject().ActiveSelf());
  EXPECT_FALSE(hollow->AllLightsOff);
  hollow->SecondSquirrelSleaped();
  Tap();
  EXPECT_FALSE(lamp->GetObject().ActiveSelf());
  EXPECT_FALSE(light->ActiveSelf());
  EXPECT_TRUE(hollow->AllLightsOff);
}

// A touch the story refuses still makes the lamp glow warmer for a moment, and it settles back.
TEST_F(LampTest, EveryTouchSwellsTheGlowAndItSettlesBack) {
  auto* glow_light = light->AddComponent<PointLightSource>();
  // Set before the pulse gets its first frame; this is the resting value the glow must come back
  // to.
  glow_light->Intensity = 1.3f;
  auto* glow = lamp->GetObject().AddComponent<LampGlowPulse>();
  glow->Light = Ref<PointLightSource>(glow_light);
  driver.Frames(1);
  Tap();
  EXPECT_FALSE(hollow->AllLightsOff) << "the story is not at its end";
  driver.Seconds(LampGlowPulse::kRise);
  // Right after the rise the light must have at least nine tenths of its boost. With a boost of
  // 0.5, for example, that would be more than 1.3 * 1.45 = 1.885.
  EXPECT_GT(glow_light->Intensity, 1.3f * (1 + glow->Boost * 0.9f));
  ASSERT_TRUE(RunUntil([&] { return !glow->Pulsing(); }, glow->Duration + 0.1f));
  EXPECT_FLOAT_EQ(glow_light->Intensity, 1.3f);
  // The touch that puts it out leaves nothing to glow, and starts nothing on the hidden lamp.
  hollow->AllItemsOnBucket();
  for (int i = 0; i < 4; ++i) hollow->ClearPhoto();
  hollow->SecondSquirrelSleaped();
  Tap();
  EXPECT_FALSE(lamp->GetObject().ActiveSelf());
  EXPECT_FALSE(glow->Pulsing());
}

TEST(HollowCalendar, TearsThreePagesWithAPauseBetweenThenFalls) {
  // Comes first, because the objects below are created and run under it.
  testing::FrameworkDriver driver;
  Object* prefab = Object::Create("Page");
  prefab->SetActive(false);
  Object* card = Object::Create("Card");
  card->SetParent(prefab, false);
  card->AddComponent<MeshRenderer>();
  Object* c = Object::Create("Calendar");
  auto* click = c->AddComponent<ClickableComponent>();
  Object* top = Object::Create("Top");
  top->SetParent(c, false);
  auto* top_page = top->AddComponent<MeshRenderer>();
  // Switched off while the calendar's fields are filled, so that it begins with its page, renderer
  // and pictures in place.
  c->SetActive(false);
  auto* calendar = c->AddComponent<InteractiveObject_Calendar>();
  calendar->ControllEnabled = true;
  calendar->PagePrefab = Ref<Object>(prefab);
  calendar->CalendarRenderer = Ref<MeshRenderer>(top_page);
  calendar->PagesTextures = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
  c->SetActive(true);
  driver.Frames(2);
  PointerEventData e;
  const auto tap = [&] { click->OnPointerDownEvent(e); };
  const Object* first = calendar->CurrentPage();
  ASSERT_NE(first, nullptr);
  tap();
  tap();  // within the pause
  EXPECT_EQ(calendar->TornPages(), 1);
  // Tearing the first, red page uncovers the second picture, green.
  EXPECT_EQ(top_page->Material.Colour("tint", glm::vec4(0)), glm::vec4(0, 1, 0, 1));
  // Just longer than the pause between two tears, so the next tap counts.
  driver.Seconds(0.85);
  EXPECT_NE(calendar->CurrentPage(), first) << "a new loose page lies on top";
  tap();
  driver.Seconds(0.85);
  tap();
  EXPECT_EQ(calendar->TornPages(), 3);
  // Three pictures for three tears: after the third the choice wraps round to the first, red.
  EXPECT_EQ(top_page->Material.Colour("tint", glm::vec4(0)), glm::vec4(1, 0, 0, 1))
      << "the first picture again";
  EXPECT_FALSE(calendar->ControllEnabled);
  // Well past the pause, so the refusal of the next tap comes from the calendar being finished and
  // not from the waiting time.
  driver.Seconds(1);
  tap();
  EXPECT_EQ(calendar->TornPages(), 3);
}

// The squirrels' walks and their one snore.
class SquirrelTest : public HollowTest {
 protected:
  SquirrelTest() {
    Start();
    AddClip("hare_step", 0.1);
    AddClip("shoroh", 0.1);
    Object* root = Object::Create("LeftRoot");
    Object* body = Object::Create("Left");
    // The walk moves the root and not the animated body, so the tests read the position from the
    // parent.
    body->SetParent(root, false);
    bed = Object::Create("Bed");
    bed->GetTransform().SetPosition({0.3f, 0, 1.7f});
    bed->GetTransform().SetEuler({0, 165, 0});
    left = body->AddComponent<GameCharacter_Squirrel_Left>();
    left->_targetWolkTransform = Ref<Object>(bed);
    left->_speed = 0.7f;
    Object* right_root = Object::Create("RightRoot");
    Object* right_body = Object::Create("Right");
    right_body->SetParent(right_root, false);
    right = right_body->AddComponent<GameCharacter_Squirrel_Right>();
    right->_targetTransform = Ref<Object>(bed);
    driver.Frames(1);
  }
  Object* bed = nullptr;
  GameCharacter_Squirrel_Left* left = nullptr;
  GameCharacter_Squirrel_Right* right = nullptr;
};

TEST_F(SquirrelTest, WalkEndsExactlyInBedOnceAndTheStoryMovesOnASecondAfterSleep) {
  left->OnStartWalkAnimEvent();
  driver.Frames(2);
  left->OnStartWalkAnimEvent();  // the looping walk calls again: ignored
  const Transform& root = left->GetObject().Parent()->GetTransform();
  // The bed is about 1.73 units away, which takes roughly 2.5 s at a speed of 0.7. The comparison
  // is exact, so the last step has to land on the bed and not merely near it.
  ASSERT_TRUE(RunUntil([&] { return root.Position() == bed->GetTransform().Position(); }, 5));
  driver.Frames(2);
  EXPECT_EQ(root.Position(), bed->GetTransform().Position()) << "no overshoot, no second walk";
  EXPECT_NEAR(root.Euler().y, 165, 1e-3);
  EXPECT_TRUE(CameraAt(places[1]));
  left->OnSleepedAnimationEvent();
  // Brackets the one-second delay: photographs still closed at 0.9 s, open by 1.1 s, with the
  // camera back at its default place.
  driver.Seconds(0.9);
  EXPECT_FALSE(hollow->CanClearPhotos);
  driver.Seconds(0.2);
  EXPECT_TRUE(hollow->CanClearPhotos);
  EXPECT_TRUE(CameraAt(places[0]));
}

TEST_F(SquirrelTest, BothAsleepGiveOneSnoreThatEndsWithEither) {
  // Raises the story's own event, which puts both squirrels to sleep together without any walk.
  hollow->OnStartSleepState();
  driver.Frames(2);
  EXPECT_EQ(Count("hare_snore"), 1);
  EXPECT_TRUE(left->Snore().IsPlaying());
  EXPECT_TRUE(right->Snore() == left->Snore()) << "the second took the first one's snore over";
  // Removes only the second squirrel. The first is still there, yet the shared snore must stop,
  // since it ends with whichever of the two goes.
  World::Get().Destroy(right->GetObject());
  driver.Frames(2);
  EXPECT_FALSE(AudioController::IsSoundPlaying("hare_snore", StreamGroup::FX));
}

}  // namespace
}  // namespace engine
