#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/scene/highlighter_component.h"

namespace engine {

// The bedtime book. Its first tap hands it to the pig, and each of the next two turns a page;
// after the second page the pig falls asleep over it. While it waits it pulses and the narrator
// asks for it.
class InteractiveObject_Book : public Component, public PointerDownHandler {
 public:
  static constexpr float kFirstRemind = 10;
  static constexpr float kRemindPeriod = 8;
  static constexpr float kVoicePause = 6;
  static constexpr float kSleepLineDelay = 3;

  int maxClicks = 2;
  std::vector<std::string> randPharses{"m-20", "m-88", "m-89", "m-90"};

  bool Clickable() const { return clickable; }
  int ClickCount() const { return clickCount; }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;

  void OnEndTakeAnimEvent();
  void OnEndTurnAnimEvent();
  void OnStartAsleepAnimEvent();
  void OnBookFallingDownAnimEvent();
  void OnEndAsleepAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    using B = InteractiveObject_Book;
    d.Method("OnEndTakeAnimEvent", &B::OnEndTakeAnimEvent);
    d.Method("OnEndTurnAnimEvent", &B::OnEndTurnAnimEvent);
    d.Method("OnStartAsleepAnimEvent", &B::OnStartAsleepAnimEvent);
    d.Method("OnBookFallingDownAnimEvent", &B::OnBookFallingDownAnimEvent);
    d.Method("OnEndAsleepAnimEvent", &B::OnEndAsleepAnimEvent);
  }

 private:
  void Attention();
  Task Remind();
  Task RemindVoice();

  Ref<Animator> anim;
  Ref<TweenAnimation> tweenAnim;
  bool isTaken = false;
  bool clickable = true;
  int clickCount = 0;
};

// The reading chair, which mirrors the pig's reading with a creak and a rock. It listens from its
// creation, so that on a revisit it rocks the sleeping pig.
class InteractiveObject_Chair : public Component {
 public:
  static constexpr float kCreakVolume = 0.1f;

  void OnCreate() override;
  void OnChairShorohAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Method("OnChairShorohAnimEvent", &InteractiveObject_Chair::OnChairShorohAnimEvent);
  }

 private:
  void Play(const char* state, bool restart = false);
  void OnIdleChair() { Play("IdleBook", true); }
  void OnTakeBook() { Play("Take_Book"); }
  void OnIdleBook();
  void OnClickedAllBook() { Play("Asleep"); }
  void OnAwake() { Play("Awake"); }
  void OnStartSleepState() { Play("Sleep_Loop", true); }
  void OnStartSleep() {}

  Ref<Animator> anim;
};

// The room's lamp: dark-waiting until the gramophone is off, then it glows and pulses, and its
// tap ends the story.
class InteractiveObject_PirtaLamp : public Component, public PointerDownHandler {
 public:
  static constexpr float kRemindPeriod = 8;

  Ref<Object> Light;

  bool Clickable() const { return clickable; }

  void OnCreate() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Light", &InteractiveObject_PirtaLamp::Light);
  }

 private:
  void OnEndGramophone();
  void OnStartSleepState();
  void HideLight();
  Task Remind();

  Ref<HighlighterComponent> Highlighter;
  Ref<TweenAnimation> tweenAnim;
  bool clickable = false;
};

// A door of the house, which swings open when the pig goes through.
class InteractiveObject_Door : public Component {
 public:
  glm::vec3 opened{270, 200, 0};

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("opened", &InteractiveObject_Door::opened);
  }

 private:
  void Open() { GetTransform().SetEuler(opened); }
};

// The letter blocks on the floor, put away at bedtime.
class InteractiveObject_ABC : public Component {
 public:
  void OnCreate() override;

  template <class D>
  static void Describe(D&) {}

 private:
  void Hide() { GetObject().SetActive(false); }
};

}  // namespace engine
