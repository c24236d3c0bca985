#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// The points of a path: the world places of a path object's children, in order.
std::vector<glm::vec3> PathPoints(const Object* path);

// The goat of the goat yard. She eats each apple that falls and leaves its core, eats the leaves
// the tree lets fall, and at last walks to the big bucket and drinks. Her clips' events tell the
// story when she has finished; the object she stands on (her parent) is what walks.
class GameCharacter_Goat : public Component {
 public:
  static constexpr float kWalkSpeed = 0.33f;  // units a second, to the big bucket

  Ref<Object> Apple;        // the apple she eats, before her mouth
  Ref<Object> Leaf2;        // the leaf she eats
  Ref<Object> StaticLeaf1;  // leaves left lying, one after each kind of serving
  Ref<Object> StaticLeaf2;
  Ref<Object> AppleUsed;            // the core as she finishes
  Ref<Object> ToBigBucketWaypoint;  // a path object
  Ref<Object> GardenGate;           // shown when she has drunk: the way to the goat run

  void OnStart() override;
  void OnDestroy() override;

  void OnHideAppleAnimEvent();
  void OnShowUsedAppleAnimEvent();
  void OnEndEatingAnimEvent();
  void OnEatLeaf2AnimEvent();
  void OnEndLeavesAnimEvent(float value);
  void OnEndDrinkAnimEvent();

  template <class D>
  static void Describe(D& d) {
    using G = GameCharacter_Goat;
    d.Field("Apple", &G::Apple);
    d.Field("Leaf2", &G::Leaf2);
    d.Field("StaticLeaf1", &G::StaticLeaf1);
    d.Field("StaticLeaf2", &G::StaticLeaf2);
    d.Field("AppleUsed", &G::AppleUsed);
    d.Field("ToBigBucketWaypoint", &G::ToBigBucketWaypoint);
    d.Field("GardenGate", &G::GardenGate);
    d.Method("OnHideAppleAnimEvent", &G::OnHideAppleAnimEvent);
    d.Method("OnShowUsedAppleAnimEvent", &G::OnShowUsedAppleAnimEvent);
    d.Method("OnEndEatingAnimEvent", &G::OnEndEatingAnimEvent);
    d.Method("OnEatLeaf2AnimEvent", &G::OnEatLeaf2AnimEvent);
    d.Method("OnEndLeavesAnimEvent", &G::OnEndLeavesAnimEvent);
    d.Method("OnEndDrinkAnimEvent", &G::OnEndDrinkAnimEvent);
  }

 private:
  void OnAppleEndFalling();
  void OnTreeClick();
  void OnBigBucketClick();

  Ref<Animator> myAnimator;
};

// Walks its own object once along a path, at an easy pace.
class Goat_Walk : public Component {
 public:
  static constexpr float kSpeed = 0.59f;  // units a second

  Ref<Object> ToBigBucketWaypoint;

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("ToBigBucketWaypoint", &Goat_Walk::ToBigBucketWaypoint);
  }
};

// The garden gate between the goat yard and the goat run: opened by a tap (bound in scene data),
// it puts the yard's objects away and lets the run begin, once and for good.
class GoatYardGate : public Component {
 public:
  std::vector<Ref<Object>> Story;  // switched off
  std::vector<Ref<Object>> Run;    // switched on

  bool IsOpen() const { return open_; }
  void Open();

  template <class D>
  static void Describe(D& d) {
    d.Field("Story", &GoatYardGate::Story);
    d.Field("Run", &GoatYardGate::Run);
    d.Method("Open", &GoatYardGate::Open);
  }

 private:
  bool open_ = false;
};

}  // namespace engine
