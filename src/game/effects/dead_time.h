#pragma once
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {

// Removes its object `Time` seconds of game time after its first frame, unless told not to.
class DeadTime : public Component {
 public:
  bool AutoDelete = true;
  float Time = 4;

  void DeleteObject();
  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("AutoDelete", &DeadTime::AutoDelete);
    d.Field("Time", &DeadTime::Time);
    d.Method("DeleteObject", &DeadTime::DeleteObject);
  }

 private:
  Task DeleteLater();
};

}  // namespace engine
