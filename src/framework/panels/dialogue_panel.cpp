/*
 * Opens and closes a modal panel through ShowPannel, which records the wish, stops a running tween
 * and then switches at once or scales over anim_duration. The objects go on before an opening
 * tween and off after a closing one. Linked panels also join and leave OrderedViewsManager, which
 * can call back through OnVisibilityChanged.
 */
#include "framework/panels/dialogue_panel.h"

#include <glm/vec3.hpp>

#include "engine/core/time.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/widgets/do_smooth_instruction.h"
#include "framework/widgets/pointer_click_base.h"

namespace engine {

// Checks the ancestors too, since a panel under a parent that is being destroyed goes with it.
bool DialoguePanel::Gone() const {
  for (const Object* o = &GetObject(); o; o = o->Parent())
    if (o->IsDestroying()) return true;
  return false;
}

void DialoguePanel::OnCreate() {
  Object* catcher = blocker.Get();
  if (!catcher) return;
  auto* handler = catcher->GetComponent<widgets::PointerClickHandler>();
  // Without a blocker the reference stays empty, and OnEnable and OnDisable skip the subscription.
  if (!handler) handler = catcher->AddComponent<widgets::PointerClickHandler>();
  blocker_handler_ = Ref<widgets::PointerClickHandler>(handler);
}

void DialoguePanel::OnStart() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() {
  if (auto* handler = blocker_handler_.Get()) handler->click.Add(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnDisable() {
  if (auto* handler = blocker_handler_.Get()) handler->click.Remove(this, &DialoguePanel::BlockerClick);
  DestroyLink();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible_ = param;
  // Keeps taps made during the animation from closing the panel: shown at 10.0 with a duration of
  // 0.2 and a 0.016 frame, it accepts them only after 10.216.
  timeAllowBlocker_ = Time::RealNow() + anim_duration + Time::UnscaledDelta();
  if (Gone()) return;
  // A tween left running would compete for the scale, and an interrupted close could still
  // deactivate a panel that has just reopened.
  if (showRoutine_) StopTask(showRoutine_);
  showRoutine_ = 0;
  if (!use_tween) {
    NoTweenAction(param);
    return;
  }
  if (param) {
    CreateLink();
    // Joining the views below their top tells the panel to hide at once: then it stays shut.
    if (!pannelVisible_) return;
    ActivatePanelObjects(true);
    TweenAnimation(true, nullptr);
  } else {
    // The objects stay active until the scale reaches zero, so the shrinking can be seen.
    TweenAnimation(false, Action::Of(this, &DialoguePanel::DeactivateView));
  }
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  ui::RectTransform* rect = pannel.Get();
  if (Gone() || !rect) {
    // Completion runs even with nothing to animate, so that a close still reaches DeactivateView.
    if (complete) complete();
    return;
  }
  Ref<ui::RectTransform> target(rect);
  const glm::vec3 to = show ? glm::vec3(1) : glm::vec3(0);
  // Starts from the current scale, so a reversed animation continues without a jump.
  widgets::DoSmoothInstruction tween(rect->GetTransform().LocalScale(), to, anim_duration,
                                     [target](glm::vec3 s) {
                                       if (auto* r = target.Get()) r->GetTransform().SetLocalScale(s);
                                     });
  tween.SetUnscaleTime(true).OnComplete(std::move(complete));
  showRoutine_ = StartTask(tween.Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  if (Gone()) return;
  if (auto* rect = pannel.Get()) rect->GetTransform().SetLocalScale(glm::vec3(show ? 1.f : 0.f));
  if (show) {
    CreateLink();
    // CreateLink can re-enter ShowPannel and clear the flag; activating now would undo that hide.
    if (!pannelVisible_) return;
  } else {
    DestroyLink();
  }
  ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (auto* rect = pannel.Get()) rect->GetObject().SetActive(param);
  if (auto* catcher = blocker.Get()) catcher->SetActive(param);
  OnVisibleChanged(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

// Also runs for panels that never joined, as when OnStart hides them, so RemoveView has to accept
// an unknown view.
void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::ActivateView() {
  CreateLink();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::BlockerClick(PointerEventData&) {
  if (timeAllowBlocker_ < Time::RealNow()) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // With the option off, being covered only toggles the objects; pannelVisible_ and the link stay,
  // so the panel can come back. With it on, being covered closes the panel and being uncovered
  // does nothing.
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
    return;
  }
  if (!visible) ShowPannel(false, true);
}

}  // namespace engine
