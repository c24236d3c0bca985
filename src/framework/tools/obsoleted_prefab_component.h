#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {

// Marks an object built from an outdated template: at its first frame it says so in the error
// log, with the comment, and switches the object off.
class ObsoletedPrefabComponent : public Component {
 public:
  std::string comment;

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("comment", &ObsoletedPrefabComponent::comment);
  }
};

}  // namespace engine
