#pragma once
#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The wolf in the back of the van. His state machine carries his part of the story: hungry,
// eating the sausages one by one, yawning and climbing into the wheelchair, sad while its wheel
// creaks, happy once it is oiled, then cold, and asleep under the plaid. His clips call the
// events below, which play his sounds and move the story on; the props call his public methods.
// He also plays the wheelchair's states and shows the sausage in his paw while he eats.
class GameCharacter_Wolf_UAZ_Body : public GameCharacter {
 public:
  using SceneLogicHandler = Event<>;

  static constexpr float kVolume = 0.7f;
  static constexpr float kSnoreVolume = 0.5f;
  static constexpr float kRevisitSnoreVolume = 0.4f;
  static constexpr float kPawSausageTime = 4;  // seconds the eaten sausage shows in his paw
  // The float of his state machine that holds the sausages eaten so far.
  static constexpr const char* kSausagesEaten = "SausagesEaten";

  SceneLogicHandler OnStartPledVideo;  // he starts to yawn under the plaid

  Ref<Animator> MAnimator;
  Ref<Animator> WheelchairAnimator;
  Ref<Object> WheelchairChild;  // the seat he is attached to
  Ref<Animator> Souseges;       // the sausage in his paw
  Ref<Object> Shadow;           // his blob where he stands; the chair's own takes over once he sits

  void Feed();
  void ChangeSousegesReaction();
  void EatSouseges();
  void ClearCreakingOfWheels() { _creakingOfWheelsItem.Stop(); }
  void ClearSadReaction() { _sadReaction.Stop(); }
  void WolfHidePlaide();

  // Animation events.
  void HungryEvent();
  void WolfAuuuAnimEvent();
  void FeedMeAnimEvent();
  void EatSousageClipAnimEvent();
  void EndEatingAnimEvent();
  void WolfYawnedAnimEvent();
  void WolfJumpedAnimEvent();
  void WolfWheelUpStartAnimEvent();
  void WolfInteractWithWheelchair();
  void WolfStepAnimEvent();
  void WolfSitInWheelAnimEvent() {}
  void OnWheelIdleStartAnimEvent();
  void PlayIdleWheelAnimEvent();
  void TheCreakingOfWheelsAnimEvent();
  void SadReactionAnimEvent();
  void EndIdleWheelAnimEvent();
  void StopCreaking();
  void HappyReactionAnimEvent();
  void ColdLoopAnimEvent();
  void WolfSleepLoopAnimEvent();

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    using W = GameCharacter_Wolf_UAZ_Body;
    d.Field("MAnimator", &W::MAnimator);
    d.Field("WheelchairAnimator", &W::WheelchairAnimator);
    d.Field("WheelchairChild", &W::WheelchairChild);
    d.Field("Souseges", &W::Souseges);
    d.Field("Shadow", &W::Shadow);
    d.Method("HungryEvent", &W::HungryEvent);
    d.Method("WolfAuuuAnimEvent", &W::WolfAuuuAnimEvent);
    d.Method("FeedMeAnimEvent", &W::FeedMeAnimEvent);
    d.Method("EatSousageClipAnimEvent", &W::EatSousageClipAnimEvent);
    d.Method("EndEatingAnimEvent", &W::EndEatingAnimEvent);
    d.Method("WolfYawnedAnimEvent", &W::WolfYawnedAnimEvent);
    d.Method("WolfJumpedAnimEvent", &W::WolfJumpedAnimEvent);
    d.Method("WolfWheelUpStartAnimEvent", &W::WolfWheelUpStartAnimEvent);
    d.Method("WolfInteractWithWheelchair", &W::WolfInteractWithWheelchair);
    d.Method("WolfStepAnimEvent", &W::WolfStepAnimEvent);
    d.Method("WolfSitInWheelAnimEvent", &W::WolfSitInWheelAnimEvent);
    d.Method("OnWheelIdleStartAnimEvent", &W::OnWheelIdleStartAnimEvent);
    d.Method("PlayIdleWheelAnimEvent", &W::PlayIdleWheelAnimEvent);
    d.Method("TheCreakingOfWheelsAnimEvent", &W::TheCreakingOfWheelsAnimEvent);
    d.Method("SadReactionAnimEvent", &W::SadReactionAnimEvent);
    d.Method("EndIdleWheelAnimEvent", &W::EndIdleWheelAnimEvent);
    d.Method("StopCreaking", &W::StopCreaking);
    d.Method("HappyReactionAnimEvent", &W::HappyReactionAnimEvent);
    d.Method("ColdLoopAnimEvent", &W::ColdLoopAnimEvent);
    d.Method("WolfSleepLoopAnimEvent", &W::WolfSleepLoopAnimEvent);
  }

 private:
  void OnStartSleepState();
  void AttachToSeat();
  Task PawSausage();
  Task Yawn();

  PlayingSound _creakingOfWheelsItem;
  PlayingSound _eatItem;
  PlayingSound _sadReaction;
  PlayingSound _yawnedItem;
};

}  // namespace engine
