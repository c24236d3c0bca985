/*
 * Turns the wolf's animation events into sounds, triggers and changes to the story's flags.
 * Control runs both ways: a clip event may set a flag on the scene script, and later events read
 * the flags to choose the next trigger. The script is looked up through Instance at each use and
 * may be null, so the handlers test it first. Sounds that a later event must cut short are kept as
 * members, while the others are started and forgotten.
 */
#include "locations/van_hollow/van_body/van_body_wolf.h"

#include <string>
#include <vector>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "locations/van_hollow/van_body/van_body_story.h"

namespace engine {

namespace {

using Body = SceneManager_UAZ_Body;
using Wolf = GameCharacter_Wolf_UAZ_Body;

// Started at once in the effects group; the same sound may overlap itself.
PlayingSound Sound(const char* name, float volume = Wolf::kVolume) {
  return AudioControllerBase::Play(std::vector<std::string>{name})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(volume)
      .AllowDuplicate(true)
      .Start();
}

void Trigger(Animator* animator, const char* name) {
  if (animator) animator->SetTrigger(name);
}

}  // namespace

void Wolf::OnCreate() {
  // Subscribes only if the script has already woken; otherwise the wolf never hears the revisit's
  // sleep event.
  if (Body* body = Body::Instance()) body->OnStartSleepState.Add(this, &Wolf::OnStartSleepState);
}

void Wolf::Feed() { Trigger(MAnimator.Get(), "ReactionTriggerOn"); }

void Wolf::ChangeSousegesReaction() {
  Body* body = Body::Instance();
  // Unlike Feed, this fires only while the script is present and no sausage is being eaten.
  if (MAnimator && body && !body->IsWolfEaingSouseges) MAnimator->SetTrigger("ReactionTriggerOn");
}

void Wolf::EatSouseges() {
  if (Body* body = Body::Instance()) {
    // The story counts first, so the float below already includes this sausage: the first one sets
    // 1, the fourth 4. The trigger comes after the float, so the state machine chooses its clip by
    // the new count.
    body->WolfEatSouseges();
    // His clips thank each sausage in their own way: the state machine picks by the count.
    if (Animator* animator = MAnimator.Get())
      animator->SetFloat(kSausagesEaten, static_cast<float>(body->eatenSousegesCount));
  }
  Trigger(MAnimator.Get(), "EatSousegesTrigger");
  if (!Souseges) return;
  // Ends the previous sausage's timer. If he is fed again after 3 seconds, the old task would
  // otherwise hide the new sausage 1 second later.
  StopAllTasks();
  StartTask(PawSausage());
}

// Needs Souseges to be set, which EatSouseges checks before starting it. OnDestroy stops the task,
// so the wait does not resume on a destroyed wolf.
Task Wolf::PawSausage() {
  Object& sausage = Souseges->GetObject();
  sausage.SetActive(true);
  Souseges->Play("Use", true);
  co_await Seconds(kPawSausageTime);
  sausage.SetActive(false);
}

void Wolf::WolfHidePlaide() { StartTask(Yawn()); }

Task Wolf::Yawn() {
  if (MAnimator) MAnimator->Play("Zevok");
  OnStartPledVideo();
  // This co_await is what makes the function a coroutine; without it the body would have to return
  // a Task itself.
  co_await NextFrame();
}

void Wolf::HungryEvent() { Sound("Wolf_EmptyStomach"); }
void Wolf::WolfAuuuAnimEvent() { Sound("Wolf_Auuuu"); }

void Wolf::FeedMeAnimEvent() {
  // Lets ChangeSousegesReaction respond again for the next sausage.
  if (Body* body = Body::Instance()) body->IsWolfEaingSouseges = false;
  Sound("FeedMe");
}

void Wolf::EatSousageClipAnimEvent() { _eatItem = Sound("EatSousage"); }

void Wolf::EndEatingAnimEvent() {
  Body* body = Body::Instance();
  // After the last sausage the flag is set and the reaction is switched off; before that, or with
  // no script, he asks for more.
  Trigger(MAnimator.Get(), body && body->IsWolfEatSouseges ? "ReactionTriggerOff" : "FeedMe");
}

void Wolf::WolfYawnedAnimEvent() {
  // Each stage silences the one before: the yawn stops the eating sound, and the jump stops the
  // yawn.
  _eatItem.Stop();
  _yawnedItem = Sound("Yawned");
}

void Wolf::WolfJumpedAnimEvent() {
  _yawnedItem.Stop();
  // He leaves the floor: his shadow goes with him, and the chair's own takes over.
  if (Shadow) Shadow->SetActive(false);
  if (Body* body = Body::Instance()) body->ActivateCamera();
  Sound("Jumped");
}

void Wolf::WolfWheelUpStartAnimEvent() {
  if (WheelchairAnimator) WheelchairAnimator->Play("WolfUp");
}

void Wolf::WolfInteractWithWheelchair() { Sound("WheelChairUp"); }
void Wolf::WolfStepAnimEvent() { Sound("Wolf_step"); }
void Wolf::OnWheelIdleStartAnimEvent() { AttachToSeat(); }

void Wolf::AttachToSeat() {
  // His collider stays where he stood; in the chair the chair's own collider takes the drops.
  if (BoxCollider* stood = GetComponent<BoxCollider>()) stood->SetEnabled(false);
  if (Shadow) Shadow->SetActive(false);
  if (!WheelchairChild) return;
  // Moves the parent object if there is one, so the wolf keeps his place inside it.
  Object* mover = GetObject().Parent() ? GetObject().Parent() : &GetObject();
  if (mover->Parent() != WheelchairChild.Get()) mover->SetParent(WheelchairChild.Get(), true);
}

void Wolf::PlayIdleWheelAnimEvent() {
  if (WheelchairAnimator) WheelchairAnimator->Play("MoveIdle");
  Body* body = Body::Instance();
  if (!body) return;
  body->IsReadyToWheelRepaired = true;
  if (body->IsWheelRepaired) StopCreaking();
}

void Wolf::TheCreakingOfWheelsAnimEvent() {
  Body* body = Body::Instance();
  // The creak sounds only between sitting down and the repair; the cold stage silences it as well.
  if (!body || body->IsWheelRepaired || body->IsReadyToWolfHidePlaid) {
    _creakingOfWheelsItem.Stop();
    return;
  }
  _creakingOfWheelsItem = Sound("CreakingOfWheels");
}

void Wolf::SadReactionAnimEvent() {
  _sadReaction = AudioController::PlaySound("Wolf_SadReaction", StreamGroup::FX, 1, false);
}

void Wolf::EndIdleWheelAnimEvent() {
  Log::Info("EndIdleWheelAnimEvent");
  Body* body = Body::Instance();
  // The repair is picked up when the idle clip ends, not at the moment of oiling; until then the
  // event changes nothing.
  if (MAnimator && body && body->IsWheelRepaired) {
    StopCreaking();
    MAnimator->SetTrigger("WheelRepairedTrigger");
  }
}

void Wolf::StopCreaking() {
  _creakingOfWheelsItem.Stop();
  _sadReaction.Stop();
}

void Wolf::HappyReactionAnimEvent() { Sound("Wolf_HappyReaction"); }

void Wolf::ColdLoopAnimEvent() {
  Sound("Wolf_Cold");
  if (Body* body = Body::Instance()) body->IsReadyToWolfHidePlaid = true;
}

void Wolf::WolfSleepLoopAnimEvent() {
  AudioController::PlaySound("Wolf_Snore", StreamGroup::FX, kSnoreVolume, false);
}

void Wolf::OnStartSleepState() {
  AudioController::PlaySound("Wolf_Snore", StreamGroup::FX, kRevisitSnoreVolume, false);
  // A revisit skips the climbing clips whose events would seat him, so he is attached here before
  // the sleeping loop plays.
  AttachToSeat();
  if (MAnimator) MAnimator->Play("WheelSleepLoop");
}

}  // namespace engine
