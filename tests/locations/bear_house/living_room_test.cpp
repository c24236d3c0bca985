/*
 * Plays the living room's story from the chess through the cups and the television to the lamp,
 * and its short form on a revisit. Flags on the lodge script open one step after another, and the
 * tests try each step too early as well as in time. The characters have no clips here, so the
 * tests call the clips' end events themselves, in the story's order, and let seconds pass for the
 * waits between them. Sounds are checked by counting the clips that began, lights and darkness by
 * their values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/sound_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/scenes/buffer_manager.h"
#include "game/audio/audio_utils.h"
#include "game/audio/sound_presets.h"
#include "game/core/game_user_activity_manager.h"
#include "game/input/clickable_component.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/living_room/chess_and_cups.h"
#include "locations/bear_house/living_room/living_room_characters.h"
#include "locations/bear_house/living_room/living_room_lamp.h"
#include "locations/bear_house/living_room/living_room_story.h"
#include "locations/bear_house/living_room/living_room_tv.h"

namespace engine {
namespace {

using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;
using Bear = GameCharacter_LivingRoom_Bear;
using Tiger = GameCharacter_LivingRoom_Tiger;

// The living room in code: the script, the two characters (without clips: the tests call their
// clips' events), the TV with its two lights, a darkness sprite and short sounds, on the real
// frame loop.
class LivingRoomTest : public testing::SoundTest {
 protected:
  static constexpr double kLine = 1;  // seconds of every clip here

  // The lodge script is made before the bear, the tiger and the TV, and the frames at the end run
  // with all of them in place. Tests that need a lamp, a shelf, a board or cups add them
  // afterwards and run frames again.
  LivingRoomTest() {
    for (const char* clip : {"m-5",
                             "m-10",
                             "m-20",
                             "m-22",
                             "m-35",
                             "m-42",
                             "m-43",
                             "m-44",
                             "m-45",
                             "m-46",
                             "m-47",
                             "m-48",
                             "m-62",
                             "m-88",
                             "m-89",
                             "m-90",
                             "trek1",
                             "trek2",
                             "trek3",
                             "trek4",
                             "news",
                             "TapeRecorder",
                             "TapeRecorder_2",
                             "UAZ_Background_1",
                             "Star_tap_success"})
      AddClip(clip, kLine);
    // The flag chooses between the story and the revisit, so it must be gone before the lodge
    // wakes. The revisit test sets it itself.
    BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
    scene = World::Get().CreateScene("SceneLocationGrumokHouseFirstFlour");
    World::Get().SetActiveScene(scene);
    Object* darkness = Object::Create("Darkness");
    darkness->AddComponent<SpriteRenderer>();
    fade = darkness->AddComponent<FadeCameraSprite>();
    fade->SetA(0);
    lodge = Object::Create("LivingRoom")->AddComponent<Lodge>();
    lodge->MainFadeCamera = fade;
    bear = Object::Create("Bear")->AddComponent<Bear>();
    tiger = Object::Create("Tiger")->AddComponent<Tiger>();
    Object* tv_object = Object::Create("TV");
    halo = Object::Create("Halo")->AddComponent<PointLightSource>();
    screen = Object::Create("Screen")->AddComponent<PointLightSource>();
    // Both lights start at zero, so any brightness seen later was put there by the TV.
    halo->Intensity = screen->Intensity = 0;
    tv = tv_object->AddComponent<InteractiveObject_TV>();
    tv->TvHalo = halo;
    tv->TvLight = screen;
    driver.Frames(2);
    // This component is not added by the fixture: it appears on the TV during the two frames
    // above, while a lodge is running. Reading it earlier would give null.
    living_tv = tv_object->GetComponent<InteractiveObject_TV_LivingRoom>();
  }
  // These reminders are static and would otherwise carry on into the next test.
  ~LivingRoomTest() override {
    SoundPresets::StopLigtsOffReminder();
    AudioUtils::StopRemind();
  }

  // Counts the starts of a clip, so a value of 1 also holds long after the clip has ended, and a
  // repeated reminder shows as 2.
  int Count(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(began.begin(), began.end(), [&](const Began& b) { return b.clip == clip; }));
  }
  void TapTv() {
    PointerEventData e;
    living_tv->OnPointerDown(e);
  }
  // From a clean room to the TV waiting for its first tap, as the bear's clips lead there.
  void ToTheTv() {
    // Setting the flags by hand skips the chess and the cups; raising OnClearedCups then tells the
    // listeners what the flags alone would not.
    lodge->IsFinishPlayChess = true;
    lodge->IsClearedCups = true;
    lodge->OnClearedCups();
    bear->OnEndTvIdleAnim();  // the TV is off: "GoAgree"
    bear->OnEndTV_Agree();    // ... which arms the TV
    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // and reports further failures after this one.
    ASSERT_TRUE(lodge->IsReadyToTv);
  }
  // One channel: the tap, the flick, the bear's grumble and his re-arming.
  void Channel() {
    // Needs an armed TV. The 1.2 s cover the flick and the start of the channel's sound; the 2.1 s
    // cover the wait after the grumble, at whose end the TV is armed for the next tap.
    TapTv();
    driver.Seconds(1.2);
    bear->OnEndTV_Disagree();
    driver.Seconds(2.1);
  }

  Scene* scene = nullptr;
  FadeCameraSprite* fade = nullptr;
  Lodge* lodge = nullptr;
  Bear* bear = nullptr;
  Tiger* tiger = nullptr;
  PointLightSource* halo = nullptr;
  PointLightSource* screen = nullptr;
  InteractiveObject_TV* tv = nullptr;
  InteractiveObject_TV_LivingRoom* living_tv = nullptr;
};

// Without a lodge in the scene, a new TV gets no living-room component.
TEST_F(LivingRoomTest, TheTvTakesTheLivingRoomsWaysOnlyWhileTheLivingRoomRuns) {
  ASSERT_NE(living_tv, nullptr);
  EXPECT_EQ(InteractiveObject_TV::instance(), tv);
  // Another episode (the kitchen): the TV is left as the scene made it.
  World::Get().Destroy(lodge->GetObject());
  // Lets the destruction take effect before the second TV is made; that TV must wake without a
  // lodge.
  driver.Frames(2);
  Object* other = Object::Create("OtherTV");
  other->AddComponent<InteractiveObject_TV>();
  driver.Frames(2);
  EXPECT_EQ(other->GetComponent<InteractiveObject_TV_LivingRoom>(), nullptr);
}

// The counts are shared out between bear and tiger. A count answered by both would appear twice in
// the list, and one answered by neither would be missing from it.
TEST_F(LivingRoomTest, ChessCountsAreAnsweredByExactlyOnePlayer) {
  std::vector<int> played;
  lodge->OnPlayChess.Add(nullptr, std::function<void(int)>([&](int n) { played.push_back(n); }));
  for (int n = 0; n <= 7; ++n) lodge->PlayChess(n);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // The bear's third move alone finishes the chess and ends the reminder.
  EXPECT_FALSE(lodge->IsFinishPlayChess);
  int reactions = 0;
  lodge->OnBearReaction.Add(nullptr, std::function<void()>([&] { ++reactions; }));
  bear->OnThirdMoveDoneAnimEvent();
  EXPECT_TRUE(lodge->IsFinishPlayChess);
  EXPECT_EQ(reactions, 1);
  // 21 s cover two of the reminder's ten-second rounds, so a reminder that was still alive would
  // have said "m-43" twice.
  driver.Seconds(21);
  EXPECT_EQ(Count("m-43"), 0) << "the chess reminder ended with the chess";
}

// "m-43" comes at about 10 s and again at about 20 s, while "m-42" is said once and is not part of
// the repetition.
TEST_F(LivingRoomTest, ChessReminderEveryTenSecondsWhileTheChessGoesOn) {
  driver.Seconds(10.5);
  EXPECT_EQ(Count("m-43"), 1);
  driver.Seconds(10);
  EXPECT_EQ(Count("m-43"), 2);
  EXPECT_EQ(Count("m-42"), 1);
}

// The same clip event is sent three times and counts just the second time: after the chess is
// finished and before IsReadyToTv is set.
TEST_F(LivingRoomTest, AgreeClipArmsTheShelfOnlyAfterTheChessAndBeforeTheTv) {
  int played = 0;
  lodge->OnPlayedChess.Add(nullptr, std::function<void()>([&] { ++played; }));
  bear->OnAgreeStartAnimEvent();
  EXPECT_EQ(played, 0) << "during the chess";
  lodge->FinishPlayChess();
  bear->OnAgreeStartAnimEvent();
  EXPECT_EQ(played, 1);
  lodge->IsReadyToTv = true;
  bear->OnAgreeStartAnimEvent();
  EXPECT_EQ(played, 1) << "once the TV is ready";
}

// The tiger goes over to the shelf when the child taps it, and only once it is armed: a tap during
// the chess leaves him on his cushion.
TEST_F(LivingRoomTest, TigerGoesToTheShelfAtTheArmedShelfsTapOnly) {
  std::vector<SceneError> errors;
  // The smallest controller that can show the walk: two states and one trigger that leads to
  // GoShelf from any state. The current state's name then tells whether the tiger was sent.
  auto controller =
      AnimatorController::Parse("tiger.controller.yaml",
                                "clips: {still: {length: 1}}\n"
                                "parameters: [{name: GoShelf, type: trigger}]\n"
                                "default: Idle\n"
                                "states: [{name: Idle, clip: still}, {name: GoShelf, clip: still}]\n"
                                "transitions: [{from: any, to: GoShelf, trigger: GoShelf}]\n",
                                errors);
  // The message reads errors[0] just when the check fails, that is, when parsing gave no
  // controller.
  ASSERT_TRUE(controller) << errors[0].Text();
  Object* shelf_object = Object::Create("Shelf");
  auto* shelf = shelf_object->AddComponent<ClickableComponent>();
  lodge->Shelf = shelf;
  // A second tiger, because the fixture's own one has no animator to look at.
  Object* walker_object = Object::Create("WalkingTiger");
  auto* animator = walker_object->AddComponent<Animator>();
  animator->SetController(controller);
  // Added last, so the tiger finds the animator with its controller already set.
  walker_object->AddComponent<Tiger>();
  driver.Frames(2);
  PointerEventData press;
  shelf->OnPointerDownEvent(press);
  driver.Frames(2);
  EXPECT_EQ(animator->CurrentState().name, "Idle") << "the shelf is not armed during the chess";
  lodge->FinishPlayChess();
  bear->OnAgreeStartAnimEvent();
  // The clip's event may arrive more than once before the tap; arming the shelf twice must still
  // lead to the walk.
  bear->OnAgreeStartAnimEvent();
  shelf->OnPointerDownEvent(press);
  driver.Frames(2);
  EXPECT_EQ(animator->CurrentState().name, "GoShelf");
}

// Goes through the whole television part: four channels, the news, the bear falling asleep, the
// switch-off and the reminder for the lamp. After each stage it sends the events of an earlier
// stage again, since clips that end late do this in play, and they must not open a step anew.
TEST_F(LivingRoomTest, ChannelsThenNewsThenTheBearSleepsAndOnlyThenTheTvGoesOff) {
  ToTheTv();
  for (int channel = 1; channel <= 4; ++channel) {
    Channel();
    EXPECT_EQ(Count("trek" + std::to_string(channel)), 1);
    EXPECT_TRUE(lodge->IsReadyToTv) << channel;
  }
  EXPECT_TRUE(lodge->IsTvOn);
  EXPECT_TRUE(tv->isOn);
  // The fifth tap brings the news, and then the channel loop of the news with its line.
  TapTv();
  driver.Seconds(1.2);
  EXPECT_TRUE(lodge->IsNewsOn());
  // 1.8 s after the tap the sound of the news has begun; the news flag was already set at 1.2 s.
  driver.Seconds(0.6);
  EXPECT_EQ(Count("news"), 1);
  // Seven seconds after the tap, the loop and its line must each have started once.
  driver.Seconds(5.2);
  EXPECT_EQ(Count("TapeRecorder_2"), 1);
  EXPECT_EQ(Count("m-46"), 1);
  // A grumble that was still on when the news came ends later: it must not arm the TV.
  bear->OnEndTV_Disagree();
  // Longer than the 2.1 s in which a grumble arms the TV between channels, so the flag staying
  // false means that this grumble was ignored.
  driver.Seconds(2.5);
  EXPECT_FALSE(lodge->IsReadyToTv);
  TapTv();
  // Time enough for a flick, had the tap been taken as one.
  driver.Seconds(1.5);
  EXPECT_FALSE(lodge->IsReadyToLamp) << "the TV went off while the bear was awake";
  // He falls asleep: two seconds later the TV may go off.
  bear->EndASleepAnimEvent();
  driver.Seconds(2.1);
  EXPECT_TRUE(lodge->IsReadyToTurnOffTv);
  EXPECT_EQ(Count("m-47"), 1);
  TapTv();
  // Checked with no time passing after the tap, unlike a channel change, which needs its flick
  // first.
  EXPECT_TRUE(lodge->IsReadyToLamp) << "the switch-off needs no flick";
  EXPECT_FALSE(tv->isOn);
  EXPECT_FALSE(lodge->TvChanel().IsPlaying());
  // After the switch-off nothing arms the TV again, and the lights-off line has one voice.
  bear->OnEndTV_Disagree();
  bear->EndASleepAnimEvent();
  // Outlasts both waits, the one after the grumble and the one after falling asleep, so neither
  // can arm anything later.
  driver.Seconds(3);
  EXPECT_FALSE(lodge->IsReadyToTv);
  EXPECT_FALSE(lodge->IsReadyToTurnOffTv);
  TapTv();
  // Repeats the click once through the TV and once straight on the lodge; a second switch-off
  // would start a second "m-5" reminder.
  lodge->TvClicked();
  driver.Seconds(6);
  EXPECT_EQ(Count("m-5"), 1);
  // The reminder does repeat by itself, which makes the silence after the lamp meaningful: 20 s
  // are longer than the 12 s allowed here for one repetition.
  ASSERT_TRUE(RunUntil([&] { return Count("m-5") == 2; }, 12));
  lodge->LampClick();
  driver.Seconds(20);
  EXPECT_EQ(Count("m-5"), 2) << "the lamp stops the reminder";
}

TEST_F(LivingRoomTest, TapsDuringTheFlickAreIgnored) {
  ToTheTv();
  TapTv();
  EXPECT_TRUE(living_tv->Flicking());
  // The bear's late re-arming comes in the middle of the flick.
  lodge->IsReadyToTv = true;
  TapTv();
  driver.Seconds(1.2);
  // One change, one flick sound and no "trek2": the second tap was dropped and not kept for later.
  EXPECT_EQ(lodge->TvChanelsChanged(), 1);
  EXPECT_EQ(Count("TapeRecorder"), 1);
  EXPECT_EQ(Count("trek2"), 0);
}

// Follows one tap in time: still dark at 0.5 s, lit but without the channel's sound at 1.0 s, and
// with "trek1" begun at 1.3 s.
TEST_F(LivingRoomTest, TvDarkAndSilentDuringTheFlickThenLit) {
  ToTheTv();
  TapTv();
  driver.Seconds(0.5);
  EXPECT_FALSE(tv->isOn);
  EXPECT_EQ(halo->Intensity, 0);
  driver.Seconds(0.5);
  EXPECT_TRUE(tv->isOn);
  EXPECT_EQ(Count("trek1"), 0) << "the channel's sound follows the flick";
  driver.Seconds(0.3);
  EXPECT_EQ(Count("trek1"), 1);
  // The sum is tested because the brightness may be on either light at this moment.
  EXPECT_GT(screen->Intensity + halo->Intensity, 0);
}

TEST_F(LivingRoomTest, LampAnswersOnePressAndOnlyOnceTheTvIsOff) {
  Object* lamp_object = Object::Create("Lamp");
  Object* light = Object::Create("Light");
  light->SetParent(lamp_object, false);
  auto* lamp = lamp_object->AddComponent<InteractiveObject_Lamp_FirstFlour>();
  lamp->Light = Ref<Object>(light);
  driver.Frames(2);
  PointerEventData e;
  // Pressed while the TV part is not over, so the lamp must not react.
  lamp->OnPointerDown(e);
  EXPECT_FALSE(lodge->IsKeroseneLampOff);
  lodge->IsReadyToTurnOffTv = true;
  lodge->TvClicked();  // with no channel yet: a tap five would be the news
  lodge->TvClicked();
  lodge->TvClicked();
  lodge->TvClicked();
  lodge->TvClicked();
  // The bear's falling asleep would set this flag; here it is set by hand after the five clicks,
  // and the sixth click is the switch-off that makes the lamp clickable.
  lodge->IsReadyToTurnOffTv = true;
  lodge->TvClicked();
  ASSERT_TRUE(lamp->isClickable);
  lamp->OnPointerDown(e);
  // The second press must change nothing: were it answered too, two final phrases would be counted
  // below.
  lamp->OnPointerDown(e);
  EXPECT_TRUE(lodge->IsKeroseneLampOff);
  EXPECT_FALSE(light->ActiveSelf());
  driver.Seconds(4);
  // Either clip may be the final phrase, so the two counts are added and must give one.
  EXPECT_EQ(Count("m-22") + Count("m-62"), 1) << "one final phrase";
  EXPECT_GT(fade->GetA(), 0.6f);
}

TEST_F(LivingRoomTest, TheLampsStandInStaysUntilTheLampIsShownAndThenGoesForGood) {
  Object* lamp_object = Object::Create("Lamp");
  lamp_object->SetActive(false);
  Object* stand_in = Object::Create("LampStandIn");
  stand_in->AddComponent<LampStandIn>()->Lamp = Ref<Object>(lamp_object);
  driver.Frames(3);
  EXPECT_TRUE(stand_in->ActiveSelf()) << "the room shows a lamp while the story keeps its own";
  lamp_object->SetActive(true);
  driver.Frames(1);
  EXPECT_FALSE(stand_in->ActiveSelf()) << "never two lamps in one place";
  lamp_object->SetActive(false);
  driver.Frames(2);
  EXPECT_FALSE(stand_in->ActiveSelf());
}

TEST_F(LivingRoomTest, RevisitShowsTheSleepingRoomAndLeaves) {
  // The fixture has already started a first visit, so its script and characters are removed and
  // their sounds forgotten before the revisit is set up.
  World::Get().Destroy(lodge->GetObject());
  World::Get().Destroy(bear->GetObject());
  World::Get().Destroy(tiger->GetObject());
  driver.Frames(2);
  began.clear();
  // Set before the new lodge is activated, because that is when it decides between story and
  // revisit.
  BufferManager::SetVar(BufferManagerVars::IsLevelCompleted, true);
  Object* first = Object::Create("Chess");
  Object* second = Object::Create("TeaTray");
  // The first object starts active and the second inactive, the opposite of what is expected, so
  // both checks need the script to have acted.
  second->SetActive(false);
  Object* root = Object::Create("Revisit");
  // Kept inactive until both lists are filled, so the script does not wake with empty ones.
  root->SetActive(false);
  auto* revisit = root->AddComponent<Lodge>();
  revisit->ObjectsForFirstTask = {Ref<Object>(first)};
  revisit->ObjectsForSecondTask = {Ref<Object>(second)};
  int slept = 0;
  root->SetActive(true);
  revisit->OnStartSleepState.Add(nullptr, std::function<void()>([&] { ++slept; }));
  // Made after the lodge is active, so the tiger finds a revisit running when he starts, and he
  // must hide himself.
  auto* sleeping_tiger = Object::Create("Tiger")->AddComponent<Tiger>();
  driver.Frames(2);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_FALSE(sleeping_tiger->GetObject().ActiveSelf()) << "the tiger has gone";
  driver.Seconds(2.2);
  EXPECT_EQ(Count("m-10"), 1);
  EXPECT_EQ(Count("m-43"), 0);
  EXPECT_EQ(Count("UAZ_Background_1"), 0);
  // The variable is static, so it is removed for whatever runs next.
  BufferManager::RemoveVar(BufferManagerVars::IsLevelCompleted);
}

// The board and the cups on the real frame loop, each tap through its own handler.
class ChessAndCupsTest : public LivingRoomTest {
 protected:
  // Six clicks are the board's limit. Control is switched on by hand, since no story step does so
  // for this board.
  InteractiveObject_ChessBoard* Board() {
    Object* parent = Object::Create("Board");
    Object* o = Object::Create("ChessBoard");
    o->SetParent(parent, false);
    auto* board = o->AddComponent<InteractiveObject_ChessBoard>();
    board->MaxClicks = 6;
    board->ControllEnabled = true;
    return board;
  }
  // The object is inactive while the cup component gets its clickable and its scratch point, and
  // is activated last, so the cup wakes with both in place.
  InteractiveObject_Cup* Cup(const char* name, glm::vec3 at) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>();
    auto* click = o->AddComponent<ClickableComponent>();
    o->SetActive(false);
    auto* cup = o->AddComponent<InteractiveObject_Cup>();
    cup->_clickableComponent = click;
    cup->ClearCupPoint = Ref<Object>(point);
    o->SetActive(true);
    return cup;
  }
  // Presses through the clickable's event, so the cup reacts just when it has subscribed to it.
  void Press(InteractiveObject_Cup* cup) {
    PointerEventData e;
    cup->_clickableComponent->OnPointerDownEvent(e);
  }
  // Initialised after the base fixture's constructor has run, so the scene is already the active
  // one when this object is made. All cups of a test share this one point.
  Object* point = Object::Create("ClearCupPoint");
};

// Each round taps twice, and the second tap falls into the move's clip and must be lost. The list
// 1 to 6 shows that neither those six extra taps nor the seventh round's tap was counted.
TEST_F(ChessAndCupsTest, BoardWaitsForEachMoveAndStopsAfterTheSixth) {
  InteractiveObject_ChessBoard* board = Board();
  driver.Frames(2);
  std::vector<int> played;
  lodge->OnPlayChess.Add(nullptr, std::function<void(int)>([&](int n) { played.push_back(n); }));
  PointerEventData e;
  for (int n = 1; n <= 6; ++n) {
    board->OnPointerDown(e);
    board->OnPointerDown(e);  // during the move's clip
    board->OnEndAnimEvent();
  }
  board->OnPointerDown(e);
  EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(board->ControllEnabled);
}

TEST_F(ChessAndCupsTest, BoardCupsAndTvLeaveTheIdleClockWhenDestroyed) {
  auto& clock = GameUserActivityManager::Instance().NotActiveTimeLoop;
  // The clock is shared and may already have entries, so the test compares with this number and
  // not with zero.
  const size_t before = clock.Count();
  InteractiveObject_ChessBoard* board = Board();
  InteractiveObject_Cup* cup = Cup("Cup", {0, 0, 0});
  driver.Frames(2);
  lodge->FinishPlayChess();
  lodge->OnPlayedChess();  // the cups' idle hints
  lodge->OnClearedCups();  // the TV's idle hint (the cups leave theirs here)
  lodge->OnPlayedChess();  // and the cup joins again
  // The three entries are the board's, the TV's and the cup's, the cup having left and joined
  // again. Each must go with its object, or the clock would later call something destroyed.
  EXPECT_EQ(clock.Count(), before + 3);
  World::Get().Destroy(board->GetObject());
  World::Get().Destroy(cup->GetObject());
  World::Get().Destroy(living_tv->GetObject());
  driver.Frames(2);
  EXPECT_EQ(clock.Count(), before);
}

TEST_F(ChessAndCupsTest, OneCupAtATimeAndOnlyAfterTheChess) {
  InteractiveObject_Cup* first = Cup("Cup1", {1, 0, 0});
  InteractiveObject_Cup* second = Cup("Cup2", {-1, 0, 0});
  driver.Frames(2);
  lodge->OnShelfClicked();
  // Tells the listening cups that the player has control. The signal is static, so the test ends
  // by sending false.
  GameSceneManager::ControlStateUpdated()(true);
  Press(first);
  EXPECT_FALSE(first->InClearState()) << "during the chess";
  // The same press that was refused above works now, so the chess was the one thing in its way.
  lodge->FinishPlayChess();
  Press(first);
  EXPECT_TRUE(first->InClearState());
  Press(second);
  EXPECT_FALSE(second->InClearState()) << "another cup is in use";
  // The collider goes off at the end of the cup's move, so waiting for it also waits for the cup
  // to arrive at the point checked next.
  ASSERT_TRUE(RunUntil([&] { return !first->GetComponent<BoxCollider>()->Enabled(); }, 2))
      << "only the mask takes input at the scratch point";
  EXPECT_LT(glm::distance(first->GetTransform().Position(), point->GetTransform().Position()), 1e-4f);
  GameSceneManager::ControlStateUpdated()(false);
}

// The cup already stands at the scratch point, so its way there has length zero. No frame runs
// between the press and the check: scratching must be possible at once.
TEST_F(ChessAndCupsTest, CupAtItsScratchPointArrivesInTheFirstFrame) {
  point->GetTransform().SetPosition({2, 0, 0});
  InteractiveObject_Cup* cup = Cup("Cup", {2, 0, 0});
  driver.Frames(2);
  lodge->FinishPlayChess();
  GameSceneManager::ControlStateUpdated()(true);
  Press(cup);
  EXPECT_TRUE(cup->IsCanScratch);
  GameSceneManager::ControlStateUpdated()(false);
}

TEST_F(LivingRoomTest, ScreenShowsTheChannelsPictureWhileLit) {
  Object* screen_object = Object::Create("Pictures");
  std::vector<Object*> pictures;
  auto* pictures_component = screen_object->AddComponent<LivingRoomTvScreen>();
  pictures_component->Tv = tv;
  // The pictures are created active, so the first check, with the TV still dark, needs the
  // component to have hidden all five.
  for (int i = 0; i < 5; ++i) {
    pictures.push_back(Object::Create("Picture"));
    pictures_component->Pictures.push_back(Ref<Object>(pictures.back()));
  }
  ToTheTv();
  driver.Frames(2);
  for (Object* p : pictures) EXPECT_FALSE(p->ActiveSelf());
  Channel();
  Channel();
  // Pictures count from zero: two channels have been chosen, so index 1 is shown and index 0, the
  // first channel's picture, is hidden again.
  EXPECT_TRUE(pictures[1]->ActiveSelf());
  EXPECT_FALSE(pictures[0]->ActiveSelf());
}

}  // namespace
}  // namespace engine
