#pragma once
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "game/input/clickable_component.h"

namespace engine {

// The goat run's lives: three little goat heads at the top of the screen, one hiding with a
// jelly wobble for each life lost.
class GoatHeadPanel : public Component {
 public:
  Ref<Animator> Head1;
  Ref<Animator> Head2;
  Ref<Animator> Head3;

  void SetAllActive();
  // Shows as many heads as lives remain: 0 hides the first, 1 the second, 2 the third.
  void SetActiveLivesCount(int lives);
  // The first head alone, for a run that goes on with one life.
  void ShowOne();

  template <class D>
  static void Describe(D& d) {
    d.Field("Head1", &GoatHeadPanel::Head1);
    d.Field("Head2", &GoatHeadPanel::Head2);
    d.Field("Head3", &GoatHeadPanel::Head3);
  }
};

// The panel at the end of a goat run: close it, start again, or go on with one life.
class GoatGameOverPanel : public Component {
 public:
  using OnButtonClick = Event<>;

  OnButtonClick OnButtonReload;
  OnButtonClick OnButtonContinue;
  Ref<ClickableComponent> ButtonClose;
  Ref<ClickableComponent> ButtonReload;
  Ref<ClickableComponent> ButtonContinue;

  void OnStart() override;
  void Close();
  void Reload();
  void Continue();

  template <class D>
  static void Describe(D& d) {
    d.Field("ButtonClose", &GoatGameOverPanel::ButtonClose);
    d.Field("ButtonReload", &GoatGameOverPanel::ButtonReload);
    d.Field("ButtonContinue", &GoatGameOverPanel::ButtonContinue);
  }

 private:
  void OnClose(PointerEventData&) { Close(); }
  void OnReload(PointerEventData&) { Reload(); }
  void OnContinue(PointerEventData&) { Continue(); }
  void Hide();
};

}  // namespace engine
