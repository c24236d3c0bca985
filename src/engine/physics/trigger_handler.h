#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to know when a box collider on its object begins to
// overlap another box, at least one of them a trigger. `other` is the box on the other object.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
};

}  // namespace engine
