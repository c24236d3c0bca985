#pragma once
#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class BoxCollider;

// Finds, once a frame, the pairs of box colliders (at least one a trigger) that began to overlap
// since the last step, however they got there, and tells the TriggerHandlers on both objects.
// A pair that stays overlapping is told once; one that parts and meets again is told again.
class TriggerContacts {
 public:
  static TriggerContacts& Get();

  void Step();
  void Reset() { touching_.clear(); }

 private:
  // A collider's handle slot and generation, so that a new collider in an old slot is new.
  using Key = std::uint64_t;
  static Key KeyOf(const BoxCollider& collider);

  std::set<std::pair<Key, Key>> touching_;
};

}  // namespace engine
