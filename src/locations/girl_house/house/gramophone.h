#pragma once
#include <glm/vec3.hpp>
#include <optional>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// The gramophone of the girl's house. The pig puts a record on it and the child winds it up in
// four taps: each tap makes the record turn faster and the tune play higher, until it plays at
// its own pitch and the bathroom opens. At bedtime it stands by the chair and plays softly; once
// the pig is asleep its needle keeps waking the pig, until the child taps it off, and the lamp
// is the last thing left to tap.
class InteractiveObject_Gramophone : public Component, public PointerDownHandler {
 public:
  static constexpr int kMaxClicks = 4;
  static constexpr float kPitchStep = 0.25f;  // the record starts at a quarter of its pitch
  static constexpr float kWindingVolume = 0.6f;
  static constexpr float kBedtimeVolume = 0.3f;
  static constexpr float kBedtimeSpeed = 0.5f;  // the record turns slowly for the soft bedtime tune
  static constexpr float kMusicFade = 4;
  static constexpr float kRecordToPlace = 4;
  static constexpr float kFirstRemind = 2;
  static constexpr float kRemindPeriod = 8;
  static constexpr float kFirstTapWait = 2;
  static constexpr float kNextTapWait = 1;
  static constexpr float kAfterWindWait = 5;
  static constexpr float kCompleteStep = 1;
  static constexpr float kFadeAfterComplete = 6;
  static constexpr float kNeedleDelay = 0.1f;
  // The notes' float speed and size at a record speed s are base + per turn x s times their own:
  // as set at the first winding.
  static constexpr float kNotesBaseSpeed = 0.75f;
  static constexpr float kNotesSpeedPerTurn = 0.25f;
  static constexpr float kFirstWakeLine = 2;
  static constexpr float kWakeLinePause = 2;
  static constexpr float kWakeLineDelay = 0.5f;

  Ref<Object> Particle;
  Ref<Animator> Ruchka;
  Ref<Animator> Plastinko;
  Ref<Animator> PlastinkoRot;
  Ref<Object> TargetPlastinko;
  Ref<Object> TargetSleep;
  Ref<Object> Notes;   // music notes floating from the horn, shown while the record plays
  Ref<Animator> Horn;  // the horn: it bounces at each winding and sways while the tune plays
  int maxClicks = kMaxClicks;

  bool Clickable() const { return clickable; }
  bool ReadyToTurnOff() const { return readyToTurnOff; }
  int ClickCount() const { return clickCount; }
  const PlayingSound& Music() const { return music; }

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnUpdate() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    using G = InteractiveObject_Gramophone;
    d.Field("Particle", &G::Particle);
    d.Field("Ruchka", &G::Ruchka);
    d.Field("Plastinko", &G::Plastinko);
    d.Field("PlastinkoRot", &G::PlastinkoRot);
    d.Field("TargetPlastinko", &G::TargetPlastinko);
    d.Field("TargetSleep", &G::TargetSleep);
    d.Field("Notes", &G::Notes);
    d.Field("Horn", &G::Horn);
  }

 private:
  void OnActivateGramophone();
  void OnPirtaStartGramophone();
  void OnEndTowel() {}
  void OnStartSleep();
  void OnClickedAllBook();
  void OnStartSleepState();
  void TurnOffGramophone();

  void Attention();
  void Needle();
  void PlaceAt(const Ref<Object>& target);
  void SetSpeed(float speed);
  void BounceHorn();
  Task ChangePlastinko();
  Task Remind();
  Task WaitForEndAnim();
  Task WaitForNextIteraction();
  Task ASleepRemind();

  Ref<TweenAnimation> tweenAnim;
  bool clickable = false;
  bool readyToTurnOff = false;
  int clickCount = 0;
  float speed_ = 1;                      // the record's and the crank's speed; 0 while the tune waits
  std::optional<glm::vec3> notes_size_;  // the notes' size as the scene set it
  PlayingSound music;
  TaskScheduler::TaskId voice_reminder = 0;
};

}  // namespace engine
