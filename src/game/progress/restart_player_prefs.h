#pragma once
#include "engine/scene/component.h"

namespace engine {

// A control in the scene that wipes every stored setting and reloads the progress.
class RestartPlayerPrefs : public Component {
 public:
  void RestartPrefs();

  template <class D>
  static void Describe(D& d) {
    d.Method("RestartPrefs", &RestartPlayerPrefs::RestartPrefs);
  }
};

}  // namespace engine
