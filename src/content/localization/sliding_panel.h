#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
class LangToggle;

// The language panel that slides out and back at a tap, turning its arrow, and that scrolls its
// list to the current language's toggle as it opens. Moves run in real time, so they go on while
// the game is paused; a tap during a move starts new moves from wherever the panel stands.
class SlidingPanel : public Component {
 public:
  bool default_hidden = true;
  Ref<ui::RectTransform> Rotator;  // the arrow; optional
  Ref<ui::ScrollRect> scroller;    // the first scroll view below when unset
  glm::vec2 slide_direction{0};    // the shown offset, in panel widths and heights
  float sliderDeuration = 0.5f;    // seconds of a slide or turn

  void OnCreate() override;
  void OnStart() override { Init(); }
  virtual void Init();

  // Shows a hidden panel and hides a shown one (bound to a button in the scene).
  void ShowMenu();
  glm::vec2 GetSlidingTarget(bool show, const ui::RectTransform& t) const;
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);

  bool IsShown() const { return sliderShown_; }
  bool IsMoving() const { return isMoving_; }
  const std::vector<LangToggle*>& Children() const { return children_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("default_hidden", &SlidingPanel::default_hidden);
    d.Field("Rotator", &SlidingPanel::Rotator);
    d.Field("scroller", &SlidingPanel::scroller);
    d.Field("slide_direction", &SlidingPanel::slide_direction);
    d.Field("sliderDeuration", &SlidingPanel::sliderDeuration);
    d.Method("ShowMenu", &SlidingPanel::ShowMenu);
  }

 private:
  Task Turn(float from, float to);
  Task Slide(glm::vec2 from, glm::vec2 to);

  bool sliderShown_ = false;
  bool isMoving_ = false;
  Ref<ui::RectTransform> Slider;
  std::vector<LangToggle*> children_;
};

}  // namespace engine
