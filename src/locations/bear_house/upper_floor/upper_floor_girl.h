#pragma once
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"
#include "game/input/clickable_component.h"

namespace engine {

struct PointerEventData;

// The little girl of the upper floor. Between the picture games she draws and paints; on the bed
// visit she takes one tap at the end of each bed-idle loop and jumps, until the jumps are done
// and the next bed-idle scares her. Her clips drive the storm and the run downstairs through the
// events below, which call the upper floor's steps.
class GameCharacter_Pirta_SecondFlour : public GameCharacter {
 public:
  static constexpr float kScaredLineDelay = 1;  // seconds after her scared clip's middle

  bool enableToClick = false;
  bool isReadyScared = false;
  Ref<Object> Paper;         // the painted sheet
  Ref<Object> DrawingPaper;  // the sheet she draws on
  Ref<Animator> Door;        // the door she runs out by; its "Open" swings it (optional)

  void OnStart() override;
  void OnDestroy() override;

  void OnPirtaVoiceAnimEvent();
  void OnDrawingStartAnimEvent() {}
  void OnDrawingEndAnimEvent() {}
  void OnZhivopisStartAnimEvent();
  // Puts her finished painting up on the easel in place of the sheet she draws on.
  void ShowPainting();
  void OnZhivopisEndAnimEvent() {}
  void OnStartBedIdleAnimEvent();
  void OnEndBedIdleAnimEvent() { enableToClick = true; }
  void OnStartJumpAnimEvent() {}
  void OnEndJumpAnimEvent() {}
  void OnJumpAnimEvent(float value);
  void OnBeforeScaredAnimEvent();
  void OnStartScaredAnimEvent();
  void OnScaredAnimEvent();
  void OnEndScaredAnimEvent();
  void OnEndPirtaRunAnimEvent();
  // In her run, as she nears the door: it swings open before her.
  void OnOpenDoorAnimEvent();

  template <class D>
  static void Describe(D& d) {
    using G = GameCharacter_Pirta_SecondFlour;
    d.Field("Paper", &G::Paper);
    d.Field("DrawingPaper", &G::DrawingPaper);
    d.Field("Door", &G::Door);
    d.Method("OnPirtaVoiceAnimEvent", &G::OnPirtaVoiceAnimEvent);
    d.Method("OnDrawingStartAnimEvent", &G::OnDrawingStartAnimEvent);
    d.Method("OnDrawingEndAnimEvent", &G::OnDrawingEndAnimEvent);
    d.Method("OnZhivopisStartAnimEvent", &G::OnZhivopisStartAnimEvent);
    d.Method("OnZhivopisEndAnimEvent", &G::OnZhivopisEndAnimEvent);
    d.Method("OnStartBedIdleAnimEvent", &G::OnStartBedIdleAnimEvent);
    d.Method("OnEndBedIdleAnimEvent", &G::OnEndBedIdleAnimEvent);
    d.Method("OnStartJumpAnimEvent", &G::OnStartJumpAnimEvent);
    d.Method("OnEndJumpAnimEvent", &G::OnEndJumpAnimEvent);
    d.Method("OnJumpAnimEvent", &G::OnJumpAnimEvent);
    d.Method("OnBeforeScaredAnimEvent", &G::OnBeforeScaredAnimEvent);
    d.Method("OnStartScaredAnimEvent", &G::OnStartScaredAnimEvent);
    d.Method("OnScaredAnimEvent", &G::OnScaredAnimEvent);
    d.Method("OnEndScaredAnimEvent", &G::OnEndScaredAnimEvent);
    d.Method("OnEndPirtaRunAnimEvent", &G::OnEndPirtaRunAnimEvent);
    d.Method("OnOpenDoorAnimEvent", &G::OnOpenDoorAnimEvent);
  }

 private:
  void OnPress(PointerEventData& data);
  void OnClickDone() { isReadyScared = true; }

  Ref<ClickableComponent> click_;
};

// The girl's bed: it jumps with her and, once her jumps are done, takes fright at its next jump.
class InteractiveObject_Bed : public Component {
 public:
  Ref<Animator> anim;
  bool scared = false;

  void OnStart() override;
  void OnBedJumpAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Method("OnBedJumpAnimEvent", &InteractiveObject_Bed::OnBedJumpAnimEvent);
  }

 private:
  void OnClickDone() { scared = true; }
};

// Counts the girl's jumps on her state machine's integer "Jumps" as each jump begins, so that her
// controller can follow every jump with a little act of its own before her bed-idle comes back.
class CountBedJumps : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator) override {
    animator.SetInteger("Jumps", animator.GetInteger("Jumps") + 1);
  }
};

// The girl's pencil: its clips carry the same drawing events as hers, and they ask nothing of it.
class InteractiveObject_Pencil : public Component {
 public:
  void OnDrawingStartAnimEvent() {}
  void OnDrawingEndAnimEvent() {}
  void OnZhivopisStartAnimEvent() {}
  void OnZhivopisEndAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    using P = InteractiveObject_Pencil;
    d.Method("OnDrawingStartAnimEvent", &P::OnDrawingStartAnimEvent);
    d.Method("OnDrawingEndAnimEvent", &P::OnDrawingEndAnimEvent);
    d.Method("OnZhivopisStartAnimEvent", &P::OnZhivopisStartAnimEvent);
    d.Method("OnZhivopisEndAnimEvent", &P::OnZhivopisEndAnimEvent);
  }
};

}  // namespace engine
