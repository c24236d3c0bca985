/*
 * Acts out the pig's part by answering two kinds of calls: events raised by the house and events
 * fired by the pig's own clips. A typical step places the parent object, moves the camera or
 * curtain, starts a sound or plays a state, whose clip then calls a later step. Pauses are tasks,
 * and StopAllTasks drops pending ones when the story takes a new turn. currentClick carries the
 * gramophone's winding count between calls, agree marks a bath item whose nod hasn't been followed
 * up, and remind holds a voice or sound that later steps may cut short.
 */
#include "locations/girl_house/house/pig_guest.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/services/delayed_call_handler.h"
#include "locations/girl_house/house/pirta_house_story.h"

namespace engine {

namespace {

using House = SceneManager_PirtaHouse;
using Pig = GameCharacter_Tovelina;

void Sound(const char* name, float volume) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}

constexpr float kNeedleAfterRecord = 0.8f;
constexpr float kCrankAfterRecord = 2.1f;

}  // namespace

// The house must have registered itself before this runs: with no instance the pig hears no events
// and its opening clip isn't started either.
void Pig::OnCreate() {
  anim = GetComponent<Animator>();
  House* house = House::Instance();
  if (!house) return;
  house->OnClickOnGramopone.Add(this, &Pig::OnClickOnGramopone);
  house->OnStartBathroom.Add(this, &Pig::OnStartBathroom);
  house->OnRightDragBathItem.Add(this, &Pig::OnRightDragBathItem);
  house->OnDragTowel.Add(this, &Pig::OnRightDragBathItem);
  house->OnWrongDragBathItem.Add(this, &Pig::OnWrongDragBathItem);
  house->OnEndDragBathItems.Add(this, &Pig::OnEndDragBathItems);
  house->OnEndBubbles.Add(this, &Pig::OnEndBubbles);
  house->OnEndTowel.Add(this, &Pig::OnEndTowel);
  house->OnStartSleep.Add(this, &Pig::OnStartSleep);
  house->OnTakeBook.Add(this, &Pig::OnTakeBook);
  house->OnClickOnBook.Add(this, &Pig::OnClickOnBook);
  house->OnClickedAllBook.Add(this, &Pig::OnClickedAllBook);
  house->OnAwake.Add(this, &Pig::OnAwake);
  house->OnTurnOffGramophone.Add(this, &Pig::OnTurnOffGramophone);
  house->OnStartSleepState.Add(this, &Pig::OnStartSleepState);
  // A revisit or a start in the bathroom stops this task while it still waits, so that Appear
  // doesn't play over the later scene.
  StartTask(StartGame());
}

// Only the parent carries the pig's place: whatever a clip does, its own pose stays at the origin.
void Pig::OnLateUpdate() {
  Transform& own = GetTransform();
  if (own.LocalPosition() != glm::vec3(0)) {
    Log::Info("BUUUUU1");
    own.SetLocalPosition(glm::vec3(0));
  }
  if (own.LocalRotation() != glm::quat(1, 0, 0, 0)) {
    Log::Info("BUUUUU2");
    own.SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

void Pig::Play(const char* state) {
  if (anim) anim->Play(state);
}
void Pig::Trigger(const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}
void Pig::Camera(const char* state) {
  if (MainCamera) MainCamera->Play(state);
}
void Pig::Curtain(const char* state) {
  if (Shtorka) Shtorka->Play(state);
}

// Moves the parent, because OnLateUpdate would undo a move of the pig itself. Without a target or
// a parent the pig stays where it was.
void Pig::PlaceAt(const Ref<Object>& target) {
  Object* parent = GetObject().Parent();
  if (!target || !parent) return;
  parent->GetTransform().SetPosition(target->GetTransform().Position());
  parent->GetTransform().SetEuler(target->GetTransform().Euler());
}

Task Pig::StartGame() {
  co_await Seconds(kAppearDelay);
  Play("Appear");
}

Task Pig::WaitForStartNextAnim() {
  co_await Seconds(kSneakDelay);
  Play("Sneak_Stop_Walk_Plastinka");
}

void Pig::OnAppearAnimEvent() { Sound("svinko_poyavilos", 1.5f); }

void Pig::OnApearEndAnimEvent() {
  Camera("ToGramophone");
  StartTask(WaitForStartNextAnim());
}

void Pig::OnSneakStartAnimEvent() {
  PlaceAt(TargetPosSneak);
  Camera("TovelinaSneaks");
}

void Pig::TovelinaLookPointAnimEvent() { Sound("tovelina_bath_point", 0.4f); }
void Pig::OnSneakAnimEvent() { Camera("TovelinaSneaks2"); }
void Pig::OnSneakContinueWalkAnimEvent() { Camera("ToGramophone2"); }
void Pig::OnTovelinoCreakAnimEvent() { Sound("sneak_sound_one_step", 0.6f); }
void Pig::OnTovelinoStepAnimEvent() { Sound("svinko_step", 0.6f); }

void Pig::OnPirtaStartGramophoneAnimEvent() {
  if (House* house = House::Instance()) house->PirtaStartGramophone();
  Sound("zaec_jump", 0.8f);
  DelayedCallHandler::Invoke([] { Sound("igolka", 1); }, kNeedleAfterRecord);
  DelayedCallHandler::Invoke([] { Sound("TapeRecorder", 1); }, kCrankAfterRecord);
}

void Pig::OnStartKnokingAnimEvent() {
  PlaceAt(TargetPos);
  GetTransform().SetLocalPosition(glm::vec3(0));
  GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  remind.Stop();
  // The first knock has a line of its own. Later ones alternate by the winding count: with
  // currentClick 1 the line is m-77, with 2 it is m-43, with 3 m-77 again.
  const char* line = !started ? "m-78" : (currentClick % 2 == 1 ? "m-77" : "m-43");
  started = true;
  remind = AudioControllerBase::Play(std::vector<std::string>{line})
               .Volume(kKnockVolume)
               .Intervals({kKnockPause})
               .Group(static_cast<int>(StreamGroup::VOICE))
               .Start();
}

void Pig::KnockKnockAnimEvent() { Sound("svinko_step", 0.8f); }

void Pig::TriggerIdle(int click) {
  switch (click) {
    case 0:
      Trigger("FirstIdle");
      break;
    case 1:
      Trigger("SecondIdle");
      break;
    case 2:
      Trigger("ThirdIdle");
      break;
    case 3:
    case 4:
      Trigger("FourthIdle");
      break;
    default:
      break;
  }
}

void Pig::OnEndKnokingAnimEvent() {
  StopAllTasks();
  TriggerIdle(currentClick);
  StartTask(Remind(kRemindAfterKnock));
}

void Pig::OnStartIdleAnimEvent() { StartTask(SetNextAnimation()); }

// The count is stored before the task starts, because SetNextAnimation reads it when its wait is
// over. Stopping the earlier tasks means that taps in quick succession lead to one idle, that of
// the last tap.
void Pig::OnClickOnGramopone(int n) {
  currentClick = n;
  StopAllTasks();
  remind.Stop();
  StartTask(SetNextAnimation());
  // Each winding gets its own little dance at once; the idle that the story picks comes after it.
  static constexpr const char* kCheers[] = {"Cheer1", "Cheer2", "Cheer3", "Cheer4"};
  if (n >= 1 && n <= 4) Trigger(kCheers[n - 1]);
  // The first tune brings the camera nearer to her and the gramophone.
  if (n == 1 && MainCamera) MainCamera->SetTrigger("Music");
}

// With a tap at 0 seconds the next idle is triggered at 4 and the reminder at 9, unless another
// tap stops them first. At 4 windings the pig dances and no reminder is set.
Task Pig::SetNextAnimation() {
  co_await Seconds(kNextIdleDelay);
  // This task is among those being stopped, so what follows runs without another wait, and the
  // reminder must be started after this call.
  StopAllTasks();
  if (currentClick <= 3) StartTask(Remind(kRemindAfterTap));
  switch (currentClick) {
    case 1:
      Trigger("SecondIdle");
      break;
    case 2:
      Trigger("ThirdIdle");
      break;
    case 3:
      Trigger("FourthIdle");
      break;
    case 4:
      Trigger("Dancing");
      break;
    default:
      break;
  }
}

Task Pig::Remind(float time) {
  co_await Seconds(time);
  Trigger("Remind");
}

void Pig::OnStartDancingAnimEvent() { Sound("svinko_sleep_loop", 0.2f); }

void Pig::OnWalkStartAnimEvent() {
  Camera("WalkAway");
  if (House* house = House::Instance()) house->EndLevel();
}

// Swaps the gown's mesh for the bath mesh and back. The gown's name is saved on the way in, and a
// second call in the bath must not save BathMesh over it. If the pig never bathed, dressedMesh is
// empty and the present mesh is kept.
void Pig::Undress(bool inBath) {
  auto* skin = GetComponent<SkinnedMeshRenderer>();
  if (!skin || BathMesh.empty()) return;
  if (inBath && skin->Mesh != BathMesh) {
    dressedMesh = skin->Mesh;
    skin->Mesh = BathMesh;
  } else if (!inBath && !dressedMesh.empty()) {
    skin->Mesh = dressedMesh;
  }
  skin->FindOrMakeBones();  // the same bones, taken up by the mesh now named
}

void Pig::OnStartBathroom() {
  Undress(true);
  PlaceAt(TargetBathroom);
  // Zero scale hides the pig without switching it off; StartToClose restores the scale 2 seconds
  // later. StopAllTasks must come before that task is started, or the pig would stay invisible.
  if (Object* parent = GetObject().Parent()) parent->GetTransform().SetLocalScale(glm::vec3(0));
  StopAllTasks();
  Camera("Bathroom");
  StartTask(StartToClose());
}

Task Pig::StartToClose() {
  co_await Seconds(kCloseDelay);
  if (Object* parent = GetObject().Parent()) parent->GetTransform().SetLocalScale(glm::vec3(1));
  Play("Bath_Close");
  Curtain("Close");
  PlayShtorkaClose(kCurtainVolume);
  // The water starts 6 seconds after OnStartBathroom, at 0.1; SetWaterVolume raises it to 0.2 once
  // the first item's nod is over.
  co_await Seconds(kWaterDelay);
  water = AudioControllerBase::Play(std::vector<std::string>{"rain"})
              .Volume(kWaterStartVolume)
              .Group(static_cast<int>(StreamGroup::FX))
              .Start();
}

void Pig::OnStartAppearAnimEvent() {
  PlaceAt(TargetBathroom);
  Curtain("Open");
  // An Agree left unused from an earlier gift could make the pig nod again as soon as it is back.
  if (anim) anim->ResetTrigger("Agree");
  PlayShtorkaClose(kCurtainVolume);
  StartTask(StartInteract());
}

Task Pig::StartInteract() {
  co_await Seconds(kInteractDelay);
  House* house = House::Instance();
  if (!house) co_return;
  if (house->isReadyBathItems) {
    house->StartTowel();
  } else {
    house->StartDragBathItems();
  }
}

void Pig::OnStartBathPointAnimEvent() {
  remind.Stop();
  remind = AudioControllerBase::Play(std::vector<std::string>{"tovelina_bath_point"})
               .Volume(0.4f)
               .Group(static_cast<int>(StreamGroup::FX))
               .Start();
}

void Pig::OnEndBathPointAnimEvent() {
  remind.Stop();
  House* house = House::Instance();
  if (!house) return;
  const char* line = house->isReadyBathItems                       ? "m-39"
                     : house->currentShampoo < house->allShampoo() ? "m-38"
                                                                   : "m-38_1";
  remind = AudioControllerBase::PlayVoice(line);
}

void Pig::OnRightDragBathItem() {
  Trigger("Agree");
  agree = true;
  House* house = House::Instance();
  // A towel gets a nod of its own, with no shampoo foam.
  if (anim) anim->SetBool("Towels", house && house->isReadyBathItems);
  // A right bath item that is not the shampoo is the sponge: she scrubs with it while she agrees.
  if (!house || house->isReadyBathItems) return;
  // The house raises its shampoo count before this event, so an unchanged count means the sponge.
  // Sponge first: 0 equals 0 and it is shown; the shampoo then makes it 1 against 0, which gives
  // false.
  const bool sponge = house->currentShampoo == shampoosSeen;
  shampoosSeen = house->currentShampoo;
  if (sponge && Sponge) Sponge->SetActive(true);
}

void Pig::OnWrongDragBathItem() { Trigger("Disagree"); }

void Pig::OnStartAgreeAnimEvent() {
  if (!remind.IsPlaying())
    remind = AudioController::PlaySound("tovelina_bath_agree", StreamGroup::FX, 0.4f, false);
}

void Pig::PutAway(bool worn) {
  if (Sponge) Sponge->SetActive(false);
  for (const Ref<Object>& held : InPaws)
    if (held) held->SetActive(false);
  if (!worn) return;
  for (const Ref<Object>& held : Wearing)
    if (held) held->SetActive(false);
}

// The first bath item gets its short round of bubbles here. The last one doesn't:
// OnEndDragBathItems has cleared agree before its nod ends, since the house runs the longer
// bubbles itself. Towels stop at isReadyBathItems. Clearing agree also keeps a repeated call from
// starting a second round.
void Pig::OnEndAgreeAnimEvent() {
  PutAway(false);
  House* house = House::Instance();
  if (!agree || !house || house->isReadyBathItems) return;
  house->StartBubbles();
  agree = false;
  SetWaterVolume();
  Play("Bath_Hide");
  StartTask(TovelinoAppear());
}

Task Pig::TovelinoAppear() {
  co_await Seconds(kHiddenInBubbles);
  SetWaterVolume();
  if (House* house = House::Instance()) house->EndBubbles();
  Play("Bath_Appear");
}

void Pig::OnEndDragBathItems() {
  agree = false;
  // Remove must name the same object and method that OnCreate added; from here on a wrong gift no
  // longer triggers Disagree.
  if (House* house = House::Instance()) house->OnWrongDragBathItem.Remove(this, &Pig::OnWrongDragBathItem);
  StartTask(WaitAndHide());
}

Task Pig::WaitAndHide() {
  co_await Seconds(kHideDelay);
  Trigger("Hide");
}

void Pig::OnEndBubbles() {
  Play("Bath_Appear");
  House* house = House::Instance();
  // This event also ends the first item's bubbles, when the water has to run on. The house has set
  // the flag by the time the last bubbles end, so the water stops then.
  if (house && house->isReadyBathItems) water.Stop();
}

void Pig::OnEndTowel() { StartTask(StartAwayAnim()); }

// Nod at 0 seconds, hide at 0.2, and at 4.2 the gown and turban are put on and the pig walks out.
// The changes wait for the hide, so that they happen out of sight.
Task Pig::StartAwayAnim() {
  Trigger("Agree");
  co_await Seconds(kNodToHide);
  Trigger("Hide");
  co_await Seconds(kTurbanDelay);
  PutAway(true);
  Undress(false);
  if (Turban) Turban->SetActive(true);
  water.Stop();
  Play("Bath_Out_Walk");
}

void Pig::OnStartHideAnimEvent() {
  Curtain("Tovla_Hide");
  PlayShtorkaClose(kCurtainVolume);
}

void Pig::OnStartTovlaOutAnimEvent() {
  Curtain("Tovla_Out");
  PlayShtorkaClose(kCurtainVolume);
}

void Pig::OnWalkTovlaOutAnimEvent() { Camera("Bathroom2"); }
void Pig::OnEndTovlaOutWalk() { Play("Polotenechko_and Walk"); }
void Pig::OnShorohAnimEvent() { Sound("shoroh", 1); }

void Pig::OnStartPolotenechko() {
  if (Polotenechko) Polotenechko->SetActive(true);
  PlaceAt(TargetBathroom2);
  Camera("Bathroom3");
}

void Pig::OnWalkPolotenechkoAnimEvent() {
  if (House* house = House::Instance()) house->EndBathroomLevel();
  if (PolotenechkoSyshulka) PolotenechkoSyshulka->SetActive(false);
  if (Polotenechko) Polotenechko->SetActive(false);
  PlaceAt(TargetBathroom3);
  Camera("Bathroom4");
}

void Pig::OnStartSleep() {
  Undress(false);
  Camera("TovelinaSleep");
  Play("Idle_Chair");
  PlaceAt(TargetSleep);
}

void Pig::OnStartChairIdleAnimEvent() {
  if (House* house = House::Instance()) house->IdleChair();
}

void Pig::OnTakeBook() { Trigger("Take_Book"); }
void Pig::OnClickOnBook() { Trigger("Turn_Page"); }
void Pig::OnClickedAllBook() { Play("Asleep"); }
void Pig::OnAwake() { Trigger("Awake"); }

void Pig::OnTurnPageAnimEvent() { Sound("next_page", 1); }
void Pig::OnStartAsleepAnimEvent() { Sound("svinko_asleep", 1); }
void Pig::OnStartAwakeAnimEvent() { Sound("svinko_awake", 1); }
void Pig::OnStartSleepLoopAnimEvent() { Sound("svinko_sleep_loop", 1); }

// A revisit skips the bath, where the turban is otherwise put on, so it is shown here.
void Pig::OnStartSleepState() {
  StopAllTasks();
  if (Turban) Turban->SetActive(true);
  Camera("TovelinaSleep");
  Play("Sleep_Loop");
  PlaceAt(TargetSleep);
}

void Pig::PlayShtorkaClose(float volume) { Sound("shtorka_close", volume); }
void Pig::SetWaterVolume() { water.Volume(kWaterVolume); }

}  // namespace engine
