#pragma once
#include <string>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace engine {

// A test fixture's ear: logs what a finger does to its object, so that a scripted run can wait
// for it as a `log` event: "Box clicked", "Box clicked 2 times", "Box dropped on Ball", or the
// text of a bound event's call to Say.
class TouchLog : public Component, public PointerClickHandler, public EndDragHandler {
 public:
  void OnPointerClick(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void Say(std::string text);

  template <class D>
  static void Describe(D& d) {
    d.Method("Say", &TouchLog::Say);
  }
};

}  // namespace engine
