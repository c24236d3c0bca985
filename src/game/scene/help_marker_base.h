#pragma once
#include "engine/scene/component.h"

namespace engine {

// A pulsing marker over a point of the screen, destroyed when its time runs out or its object is
// switched off.
class HelpMarkerBase : public Component {
 public:
  void OnCreate() override { Init(); }
  // Switched off while shown: gone, as when its time runs out.
  void OnDisable() override;
  // Shows the marker for this many seconds; it pulses between half and one and a half its size.
  void Activate(float timeInSec);
  virtual void Init() {}
  // Destroys the marker's object.
  virtual void Deactivate();

  template <class D>
  static void Describe(D&) {}

 private:
  Task Lifetime(float t);
  bool shown_ = false;
};

// The circular marker.
class HelpMarkerBase_Circle : public HelpMarkerBase {
 public:
  template <class D>
  static void Describe(D&) {}
};

}  // namespace engine
