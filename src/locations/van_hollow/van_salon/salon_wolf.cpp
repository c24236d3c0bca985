/*
 * Plays the wolf's part in the salon, from pointing at the stars to falling asleep. His pointing
 * leads to a spoken line, whose end triggers his nod, and the nod raises CanCountStars for the
 * window. During the count he sits under the plaid with his animator stopped, and the end of the
 * count sets it moving again. The state behaviours at the end of the file switch IsCanCountStars
 * as animation states are entered and left.
 */
#include "locations/van_hollow/van_salon/salon_wolf.h"

#include <memory>
#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "locations/van_hollow/van_salon/tape_recorder.h"
#include "locations/van_hollow/van_salon/van_salon_story.h"

namespace engine {

namespace {

using Salon = SceneManager_UAZ_Salon;
using Wolf = GameCharacter_Wolf_UAZ_Salon;

Ref<Wolf>& CurrentWolf() {
  static Ref<Wolf> wolf;
  return wolf;
}

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

template <ControllState Enter, ControllState Exit>
class Controll : public WolfStateControllAnimBehaviour {
 public:
  // Register below takes a type and a name but no arguments, so each pair of states is built into
  // a type of its own.
  Controll() : WolfStateControllAnimBehaviour(Enter, Exit) {}
};

}  // namespace

Wolf* Wolf::InScene() { return CurrentWolf().Get(); }

void Wolf::OnCreate() {
  CurrentWolf() = this;
  if (Plade) Plade->SetActive(false);
  // The salon script must already exist here, or the wolf hears neither the end of the count nor
  // the sleep event.
  if (Salon* salon = Salon::Instance()) {
    salon->OnCountStars.Add(this, &Wolf::EndedCountedStars);
    salon->OnStartSleepState.Add(this, &Wolf::OnStartSleepState);
  }
}

void Wolf::OnDestroy() {
  StopAllTasks();
  if (CurrentWolf().Get() == this) CurrentWolf().Reset();
}

void Wolf::MoveToSeat() {
  Object* mover = GetObject().Parent() ? GetObject().Parent() : &GetObject();
  mover->GetTransform().SetPosition(kSeat);
}

void Wolf::ShowPlade() {
  if (Plade) Plade->SetActive(true);
}

void Wolf::StartCountedStars() {
  // A repeated call restarts the delay instead of seating him twice.
  StopAllTasks();
  StartTask(Seat());
}

Task Wolf::Seat() {
  co_await Seconds(kSeatDelay);
  ShowPlade();
  MoveToSeat();
  if (MAnimator) {
    MAnimator->Play("Magnitola_Salon");
    // Speed 0 holds him in this clip until EndedCountedStars sets it back to 1.
    MAnimator->SetSpeed(0);
  }
}

void Wolf::StopPlayCutSceneCircle() {
  if (MAnimator) MAnimator->SetTrigger("InCountStarsTrigger");
}

void Wolf::EndedCountedStars() {
  if (MAnimator) MAnimator->SetSpeed(1);
}

void Wolf::ActiveNewChannel() {
  if (MAnimator) MAnimator->SetTrigger("MagnitolaTrigger");
}

void Wolf::ActiveSleep() {
  if (!MAnimator) return;
  // Clears a music change that is still pending, so it cannot compete with the sleep trigger.
  MAnimator->ResetTrigger("ChangeMusicTrigger");
  MAnimator->SetTrigger("NeedSleepTrigger");
}

void Wolf::StartPointEvent() { Sound("wolf_cabin_point"); }

void Wolf::EndPointEvent() {
  // The line may outlast the wolf, so the callback holds a Ref and tests it before use.
  Ref<Wolf> self(this);
  AudioControllerBase::PlayVoice("m-11").OnComplete([self] {
    if (self && self->MAnimator) self->MAnimator->SetTrigger("AgreeTrigger");
  });
}

void Wolf::AgreeEvent() {
  Sound("Wolf_UguUgu");
  // Set before the event, so its listeners already see that counting is allowed.
  IsCanCountStars = true;
  CanCountStars();
}

void Wolf::ActivateTapeRecorder() {
  if (MAnimator) MAnimator->SetTrigger("ChangeMusicTrigger");
  AudioControllerBase::Play(std::vector<std::string>{"TapeRecorder"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(kRecorderVolume)
      .AllowDuplicate(true)
      .Start();
  if (TapeRecorder) TapeRecorder->Activate();
}

void Wolf::ActivateLightFlickEvent() {
  if (Salon* salon = Salon::Instance()) salon->SelectNeededChannel();
}

void Wolf::WolfYawnedAnimEvent() {
  AudioControllerBase::Play(std::vector<std::string>{"Yawned"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(kRecorderVolume)
      .AllowDuplicate(true)
      .Start();
}

void Wolf::WolfSleepLoopAnimEvent() {
  AudioControllerBase::Play(std::vector<std::string>{"Wolf_Snore"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(kRecorderVolume)
      .AllowDuplicate(true)
      .Start();
}

void Wolf::OnStartSleepState() {
  // On a revisit he is seated and covered at once, without the delay used in Seat.
  MoveToSeat();
  ShowPlade();
  if (MAnimator) MAnimator->Play("SleepLoop_Salon");
}

void WolfListenMusicAnimBehaviour::OnStateEnter(Animator& animator) {
  // Writes the current value, then flips it: starting from 0, successive entries give 0, 1, 0, so
  // the two blends alternate.
  animator.SetFloat(BlendValiableName, static_cast<float>(_curBlendState));
  _curBlendState = _curBlendState == 0 ? 1 : 0;
}

void WolfStateControllAnimBehaviour::Apply(Animator& animator, ControllState state) {
  // None leaves the flag as it was; Activate sets it to true and Deactivate to false.
  if (state == ControllState::None) return;
  if (Wolf* wolf = animator.GetObject().GetComponent<Wolf>())
    wolf->IsCanCountStars = state == ControllState::Activate;
}

// The first word after the prefix is the state applied on entry, the second the one applied on
// exit. Animation data must use these exact names to find the behaviours.
void WolfStateControllAnimBehaviour::Register(StateBehaviours& behaviours) {
  using S = ControllState;
  behaviours.Register<Controll<S::Activate, S::None>>("WolfStateControll_Activate_None");
  behaviours.Register<Controll<S::None, S::Deactivate>>("WolfStateControll_None_Deactivate");
  behaviours.Register<Controll<S::Activate, S::Deactivate>>("WolfStateControll_Activate_Deactivate");
  behaviours.Register<Controll<S::Deactivate, S::None>>("WolfStateControll_Deactivate_None");
}

}  // namespace engine
