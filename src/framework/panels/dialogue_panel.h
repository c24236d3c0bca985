#pragma once
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/action.h"
#include "framework/ui/ordered_view.h"

namespace engine {

namespace widgets {
class PointerClickHandler;
}

// A modal panel that a scene places on its canvas: it pops its rectangle in and out by scaling
// it between zero and one in real time, with a full-screen blocker behind it whose taps close
// it, and, when it holds external links, it joins the ordered overlay views so that it closes
// (or only hides) when another view covers it. Every panel starts hidden.
class DialoguePanel : public Component, public IOrderedView {
 public:
  Event<bool> OnVisibleChanged;  // the panel's objects went on (true) or off (false)
  Ref<ui::RectTransform> pannel;
  Ref<Object> blocker;
  float anim_duration = 0.2f;  // seconds of real time
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  int order_of_view = 0;  // 0: one above the current top

  // Records the wish even when the panel's object is gone.
  virtual void ShowPannel(bool param, bool use_tween);
  void TogglePannel() { ShowPannel(!pannelVisible_, true); }
  void OpenSettingsPannel() { ShowPannel(!pannelVisible_, true); }
  bool isVisible() const { return pannelVisible_; }

  void CreateLink();
  void DestroyLink();
  void ActivateView();
  void DeactivateView();

  void OnVisibilityChanged(bool visible) override;
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("pannel", &DialoguePanel::pannel);
    d.Field("blocker", &DialoguePanel::blocker);
    d.Field("anim_duration", &DialoguePanel::anim_duration);
    d.Field("contains_external_links", &DialoguePanel::contains_external_links);
    d.Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view);
    d.Field("order_of_view", &DialoguePanel::order_of_view);
    d.Method("TogglePannel", &DialoguePanel::TogglePannel);
    d.Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
  }

 protected:
  virtual void OnBlockerClick();
  virtual void TweenAnimation(bool show, Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

 private:
  void BlockerClick(PointerEventData& e);
  bool Gone() const;

  bool pannelVisible_ = false;
  Ref<widgets::PointerClickHandler> blocker_handler_;
  double timeAllowBlocker_ = 0;  // real seconds; earlier blocker taps are dropped
  TaskScheduler::TaskId showRoutine_ = 0;
};

}  // namespace engine
