/*
 * Slides a language panel in and out, turns its arrow and scrolls its list to the current
 * language's toggle. Init collects the toggles and sets the starting state, so it has to run
 * before ShowMenu can find a toggle. ShowMenu flips the state, starts the animations and leaves
 * the scrolling to the next frame; isMoving_ tells a later call that it is interrupting a move.
 */
#include "content/localization/sliding_panel.h"

#include <algorithm>

#include "content/localization/lang_toggle.h"
#include "content/localization/language_choice.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/services/next_frame_call.h"
#include "framework/widgets/do_smooth_instruction.h"

namespace engine {
namespace {

constexpr float kShownAngle = 180;  // degrees the arrow turns to while the panel is out

// The rectangle's size in its canvas's units: laid out when it has been drawn, else as set.
glm::vec2 UnitSize(const ui::RectTransform& t) {
  // A drawn rectangle of 600 by 300 pixels at 2 pixels a unit gives 300 by 150 units. Checking the
  // scale avoids a division by zero.
  const glm::vec2 scale = t.UnitsToPixels();
  if (t.ScreenRect().width > 0 && scale.x > 0 && scale.y > 0) return t.ScreenRect().Size() / scale;
  return t.SizeDelta;
}

}  // namespace

void SlidingPanel::OnCreate() {
  Slider = Ref<ui::RectTransform>(GetComponent<ui::RectTransform>());
  if (!scroller) scroller = Ref<ui::ScrollRect>(GetObject().GetComponentInChildren<ui::ScrollRect>());
}

void SlidingPanel::Init() {
  children_.clear();
  if (scroller && scroller->Content)
    scroller->Content->GetObject().GetComponentsInChildren(children_);
  else
    Log::Info("Scroller is null, not language panel");
  if (Rotator) Rotator->GetObject().GetTransform().SetLocalEuler({0, 0, 0});
  isMoving_ = false;
  sliderShown_ = !default_hidden;
  if (default_hidden && Slider) Slider->AnchoredPosition = {0, 0};
}

void SlidingPanel::ShowMenu() {
  // Without this the old tasks would keep moving the panel against the new ones and clear
  // isMoving_ too early.
  if (isMoving_) StopAllTasks();
  sliderShown_ = !sliderShown_;
  if (sliderShown_ && scroller && !children_.empty()) {
    const Languages::Language current = Languages::GetLanguage();
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](LangToggle* t) { return t->lang == current; });
    if (it != children_.end()) {
      const float pos = GetScrollPos(static_cast<int>(it - children_.begin()));
      // pos is worked out now but used a frame later; the Ref is tested then because the panel may
      // be gone.
      NextFrameCall::Add([panel = Ref<SlidingPanel>(this), pos] {
        if (panel) panel->ScrollToActive(pos);
      });
    }
  }
  isMoving_ = true;
  // Both animations start from the present angle and position, so a panel reversed half way turns
  // back from where it stands instead of jumping.
  if (Rotator)
    StartTask(Turn(Rotator->GetObject().GetTransform().LocalEuler().z, sliderShown_ ? kShownAngle : 0));
  if (Slider) StartTask(Slide(Slider->AnchoredPosition, GetSlidingTarget(sliderShown_, *Slider)));
}

glm::vec2 SlidingPanel::GetSlidingTarget(bool show, const ui::RectTransform& t) const {
  if (!show) return {0, 0};
  // Shown is one panel size along slide_direction: a 300 by 600 panel with direction (1, 0) moves
  // to (300, 0).
  return UnitSize(t) * slide_direction;
}

float SlidingPanel::GetScrollPos(int active_item) const {
  // A single toggle would divide by zero below. With five toggles, the third has index 2 and gives
  // 2 / 4 = 0.5.
  if (children_.size() < 2) return 1;
  return static_cast<float>(active_item) / static_cast<float>(children_.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (!scroller || !scroller->Content) return;
  ui::RectTransform& content = *scroller->Content;
  const ui::RectTransform* view =
      scroller->Viewport ? scroller->Viewport.Get() : GetObject().GetComponent<ui::RectTransform>();
  // Travel is how far the content overhangs the view: a width of 800 in a view of 300 gives 500,
  // and in a horizontal list pos 0.5 sets x to -250. Content smaller than the view clamps to 0 and
  // does not scroll.
  const glm::vec2 travel =
      glm::max(UnitSize(content) - (view ? UnitSize(*view) : glm::vec2(0)), glm::vec2(0));
  // The content hangs from the view's top (vertical) or left edge (horizontal); normalised 1 is
  // the top or the right end.
  if (scroller->Vertical)
    content.AnchoredPosition.y = pos * travel.y;
  else
    content.AnchoredPosition.x = -pos * travel.x;
}

Task SlidingPanel::Turn(float from, float to) {
  // The callback holds its own Ref and tests it at each step, so an arrow removed during the turn
  // is skipped.
  Ref<ui::RectTransform> arrow = Rotator;
  co_await widgets::DoSmoothInstruction(from, to, sliderDeuration,
                                        [arrow](float z) {
                                          if (arrow)
                                            arrow->GetObject().GetTransform().SetLocalEuler({0, 0, z});
                                        })
      .SetUnscaleTime(true)
      .Run();
  isMoving_ = false;
}

Task SlidingPanel::Slide(glm::vec2 from, glm::vec2 to) {
  Ref<ui::RectTransform> slider = Slider;
  co_await widgets::DoSmoothInstruction(glm::vec3(from, 0), glm::vec3(to, 0), sliderDeuration,
                                        [slider](glm::vec3 p) {
                                          if (slider) slider->AnchoredPosition = glm::vec2(p);
                                        })
      .SetUnscaleTime(true)
      .Run();
  isMoving_ = false;
}

}  // namespace engine
