/*
 * Tests the live box colliders pair by pair and reports the pairs that were not touching at the
 * step before. Step rebuilds the set of touching pairs and gathers the new ones, then Tell passes
 * each to the handlers on both objects. Detection ends before the first handler runs, so whatever
 * a handler moves is noticed at the next step.
 */
#include "engine/physics/trigger_contacts.h"

#include <exception>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/render/live_components.h"

namespace engine {
namespace {

// Tells every enabled TriggerHandler on the collider's object about the other collider. Either
// may be gone by the time its turn comes, when an earlier handler destroyed it.
void Tell(const Ref<BoxCollider>& self, const Ref<BoxCollider>& other) {
  BoxCollider* collider = self.Get();
  if (!collider || !other) return;
  std::vector<TriggerHandler*> handlers;
  collider->GetObject().GetComponents<TriggerHandler>(handlers);
  // A handler may destroy a later one, so each is held by a Ref and looked up again at its turn.
  std::vector<Ref<Component>> refs;
  for (TriggerHandler* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
  for (const Ref<Component>& ref : refs) {
    Component* c = ref.Get();
    BoxCollider* o = other.Get();
    if (!c || !o || !c->IsActiveAndEnabled() || c->GetObject().IsDestroying()) continue;
    try {
      dynamic_cast<TriggerHandler*>(c)->OnTriggerEnter(*o);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("OnTriggerEnter on \"{}\" threw: {}", c->GetObject().Path(), e.what()));
    }
  }
}

// Boxes whose bounding balls are apart cannot overlap: most pairs stop here.
bool BoundsMeet(const OrientedBox& a, const OrientedBox& b) {
  // Half extents of (1, 2, 2) give a ball of radius 3, so two such boxes reach 6; centres 7 apart
  // give 49 > 36 and the pair is dropped.
  const float reach = glm::length(a.half_extents) + glm::length(b.half_extents);
  const glm::vec3 apart = b.center - a.center;
  return glm::dot(apart, apart) <= reach * reach;
}

}  // namespace

TriggerContacts& TriggerContacts::Get() {
  static TriggerContacts contacts;
  return contacts;
}

TriggerContacts::Key TriggerContacts::KeyOf(const BoxCollider& collider) {
  // Widened to 64 bits before the shift: slot 3, generation 2 gives 0x300000002.
  return Key{collider.HandleIndex()} << 32 | collider.HandleGeneration();
}

void TriggerContacts::Step() {
  struct Placed {
    BoxCollider* collider;
    OrientedBox box;
    Key key;
  };
  std::vector<Placed> boxes;
  for (BoxCollider* c : LiveComponents<BoxCollider>()) boxes.push_back({c, c->WorldBox(), KeyOf(*c)});

  std::set<std::pair<Key, Key>> touching;
  std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> began;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Placed& a = boxes[i];
      const Placed& b = boxes[j];
      if (!a.collider->IsTrigger && !b.collider->IsTrigger) continue;
      if (&a.collider->GetObject() == &b.collider->GetObject()) continue;
      if (!BoundsMeet(a.box, b.box) || !Overlaps(a.box, b.box)) continue;
      // Smaller key first, so that a pair matches its entry from the last step whatever order the
      // colliders are listed in.
      const auto pair = a.key < b.key ? std::pair(a.key, b.key) : std::pair(b.key, a.key);
      touching.insert(pair);
      if (!touching_.contains(pair)) began.emplace_back(a.collider, b.collider);
    }
  // Stored before anyone is told, so that a Reset from inside a handler is not overwritten
  // afterwards.
  touching_ = std::move(touching);

  for (const auto& [a, b] : began) {
    Tell(a, b);
    Tell(b, a);
  }
}

}  // namespace engine
