/*
 * Answers the kitchen's events with an animator state, a sound and, for some, a turn of the hare's
 * parent object. The events are joined in OnCreate, so the kitchen's AwakeInit must have run by
 * then. Shutting the fridge turns him over many frames in a task, while the hat and sleep events
 * set his facing at once. Control also flows back, when a clip's OnHideCylinder calls the kitchen.
 * The shadow is a separate component that follows FollowParent in its own update.
 */
#include "locations/bear_house/kitchen/kitchen_hare.h"

#include "content/sound/audio_controller.h"
#include "engine/animation/settle_after_jump.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "game/progress/game_settings_custom.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/move_towards.h"

namespace engine {

namespace {
using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;
using Hare = GameCharacter_Rabbit_Kitchen;

void Sound(const char* name, float volume = 1) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}
}  // namespace

void Hare::OnCreate() {
  _Animator = GetComponent<Animator>();
  Kitchen* kitchen = Kitchen::Instance();
  kitchen->OnCylinderClick.Add(this, &Hare::OnCylinderClick);
  kitchen->OnDraggedCarrot.Add(this, &Hare::OnDraggedCarrot);
  kitchen->OnEatCarrot.Add(this, &Hare::OnEatCarrot);
  kitchen->OnCloseRefrigirator.Add(this, &Hare::OnCloseRefrigirator);
  kitchen->OnDrum.Add(this, &Hare::OnDrum);
  kitchen->OnStartSleepState.Add(this, &Hare::OnStartSleepState);
}

Transform& Hare::Mover() const {
  Object* parent = GetObject().Parent();
  return parent ? parent->GetTransform() : GetTransform();
}

void Hare::Play(const char* state) {
  if (_Animator) _Animator->Play(state);
}

void Hare::OnEatCarrot() {
  Play("EatCarrot");
  Sound("zaec_eat_carrot");
}

void Hare::OnDraggedCarrot(Object* carrot) {
  // While he eats, a stored carrot neither cuts the EatCarrot state short nor advances the act
  // counter. The kitchen raises this flag before OnEatCarrot and drops it in OnEndEatCarrot.
  if (Kitchen::Instance()->IsEatingCarrot) return;
  // A tapped carrot is seen to hop into his paws first, and he tosses it into the fridge; one
  // carried there by the child goes straight in. Either way an act of his own follows.
  SettleAfterJump* drawing = nullptr;
  if (Paws && carrot && GameSettingsCustom::GetSkill() == Skill::Easy)
    if (Object* body = carrot->Find("Body")) drawing = body->GetComponent<SettleAfterJump>();
  if (drawing) {
    const Transform& paws = Paws->GetTransform();
    drawing->NextJumpVia(paws.Position(), paws.Rotation(), kCarrotHold);
  }
  // Runs 1, 2, 3 and then 1 again: from 0 the first carrot gives 1, and for the fourth 3 % 3 + 1
  // gives 1.
  carrots_seen_ = carrots_seen_ % 3 + 1;
  if (_Animator) {
    _Animator->SetInteger("Carrots", carrots_seen_);
    _Animator->SetInteger("Catch", drawing ? 1 : 0);
  }
  Play("Reaction");
}

void Hare::OnCloseRefrigirator() { StartTask(EulerAnglesTo(kToysFacing, kTurnSpeed)); }

void Hare::OnDrum() {
  Play("Drum");
  Sound("drum_sound");
}

void Hare::OnCylinderClick() {
  Play("Jump");
  Sound("zaec_jump");
  Mover().SetEuler(kHatFacing);
}

void Hare::OnStartSleepState() {
  Play("Sleep_Loop");
  Mover().SetEuler(kHatFacing);
}

void Hare::OnHlopokAnimationEvent() { Sound("zaec_hlopok"); }
void Hare::OnSterAnimationEvent() { Sound("zaec_step", kStepVolume); }
void Hare::OnHideCylinder() {
  if (Kitchen* kitchen = Kitchen::Instance()) kitchen->HideInCylinder();
}

Task Hare::EulerAnglesTo(glm::vec3 target, float speed) {
  for (;;) {
    Transform& mover = Mover();
    if (Approximately(mover.Euler(), target)) co_return;
    mover.SetEuler(MoveTowardsEach(mover.Euler(), target, speed * Time::Delta()));
    // Without this wait the turn would not be spread over frames. At 5 degrees a second, 45
    // degrees take 9 seconds.
    co_await NextFrame();
  }
}

void GameCharacter_Rabbit_Shadow_Kitchen::OnStart() {
  sprite_ = GetComponent<SpriteRenderer>();
  if (FollowParent) start_euler_angles_ = FollowParent->GetTransform().Euler();
}

void GameCharacter_Rabbit_Shadow_Kitchen::OnUpdate() {
  if (!FollowParent) return;
  const Transform& followed = FollowParent->GetTransform();
  Transform& own = GetTransform();
  glm::vec3 at = followed.Position();
  own.SetPosition({at.x, own.Position().y, at.z});
  glm::vec3 now = followed.Euler();
  // Despite its name the field holds the turn seen at the last update. From 300 to 305 the change
  // is -5, and subtracting it below adds 5 to the shadow's own angle.
  glm::vec3 change = start_euler_angles_ - now;
  start_euler_angles_ = now;
  glm::vec3 e = own.Euler();
  own.SetEuler({-90, e.y - change.y, e.z - change.z});
  if (sprite_) {
    Color c = sprite_->Colour;
    // Height lowers the alpha: 0.9 at height 0, 0.5 at 0.4, and 0 at 0.9.
    c.a = kAlphaAtFloor - at.y;
    sprite_->Colour = c;
  }
}

}  // namespace engine
