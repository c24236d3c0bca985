#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/input/cast_hit.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_object_component.h"

namespace engine {

// An apple hanging on the tree. A tap makes it fall; a real apple then feeds the goat, a decoy
// just lies where it fell. While a real apple is in play the others stay locked, until its core
// is in the bucket. A tapped apple never answers again.
class InteractiveObject_Apple : public Component, public PointerDownHandler {
 public:
  bool isFakeApple = false;
  bool isClickable = true;
  // The goat: she looks up at the tapped apple and follows its fall (her "Watch" trigger).
  Ref<Animator> Watcher;

  void OnStart() override;
  void OnDestroy() override { Unsubscribe(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnEndFallingAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Field("isFakeApple", &InteractiveObject_Apple::isFakeApple);
    d.Field("Watcher", &InteractiveObject_Apple::Watcher);
    d.Method("OnEndFallingAnimEvent", &InteractiveObject_Apple::OnEndFallingAnimEvent);
  }

 private:
  void OnAppleClick() { SetClickable(false); }
  void OnPutToBucket() { SetClickable(true); }
  // An apple that does not answer is no target for a finger either: a tap there goes to the tree.
  void SetClickable(bool clickable);
  void Unsubscribe();

  Ref<Animator> myAnimator;     // the fall; off while it hangs
  Ref<TweenAnimation> myTween;  // the gentle sway while it hangs
};

// The core the goat leaves: the child drags it into the small bucket, in either skill. It wiggles
// now and then to be noticed.
class InteractiveObject_Dragable_UsedApple : public Component {
 public:
  static constexpr int kFirstWaitFrom = 2;  // whole seconds, upper bound excluded
  static constexpr int kFirstWaitTo = 6;
  static constexpr int kWaitFrom = 4;
  static constexpr int kWaitTo = 8;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

 private:
  void OnBeginDrag(PointerEventData& e);
  void MoveToBacket(const CastHit& hit);
  Task Wiggle();

  Ref<TweenAnimation> _animation;
  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;  // not used
};

// The apple tree: once the apples are in, each tap (that the story allows) shakes leaves down.
class InteractiveObject_Tree : public Component, public PointerDownHandler {
 public:
  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;

 private:
  void OnTreeClick();

  Ref<Animator> myAnimator;
};

// The big water bucket: it drips all along, and once the leaves are eaten a tap sends the goat
// to drink from it. Until then, and after that tap, a finger passes it by.
class InteractiveObject_BigBucket : public Component {
 public:
  Ref<Animator> WaterDrop;

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("WaterDrop", &InteractiveObject_BigBucket::WaterDrop);
  }

 private:
  void OnCollectedAllLeaves();
  void OnTap(PointerEventData& e);
  void SetTappable(bool tappable);

  Ref<ClickableComponent> clickable_;
};

// What the small bucket holds: one more core shows in it, with a puff of sparkles, for each core
// that the child puts in, so that every drop leaves a mark; past the last one, nothing more changes.
class GoatBucketCores : public Component {
 public:
  std::vector<Ref<Object>> Cores;  // shown in this order, hidden at start
  Ref<ParticleEmitter> Sparkle;    // a puff of sparkles over the bucket as each core lands
  // The core the child drags: the one that shows in the bucket drops in from where it was let go.
  Ref<Object> Dropped;
  // The goat: she answers each core that lands with a little thank-you (her "Thanks" trigger).
  Ref<Animator> Watcher;
  float FallTime = 0.45f;

  void OnStart() override;
  void OnDestroy() override;
  int Shown() const { return shown_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Cores", &GoatBucketCores::Cores);
    d.Field("Sparkle", &GoatBucketCores::Sparkle);
    d.Field("Dropped", &GoatBucketCores::Dropped);
    d.Field("Watcher", &GoatBucketCores::Watcher);
    d.Field("FallTime", &GoatBucketCores::FallTime);
  }

 private:
  void OnPutToBucket();
  void Landed();

  struct Rest {
    glm::vec3 position{0};
    glm::vec3 euler{0};
  };
  std::vector<Rest> rest_;
  int shown_ = 0;
};

// Sprigs that a shake of the tree leaves on the grass: each counted shake lays `PerShake` more,
// after `Delay` seconds, so that every shake leaves the yard a little changed.
class GoatFallenLeaves : public Component {
 public:
  std::vector<Ref<Object>> Sprigs;  // laid in this order, hidden at start
  int PerShake = 2;
  float Delay = 1.2f;

  void OnStart() override;
  void OnDestroy() override;
  int Laid() const { return laid_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Sprigs", &GoatFallenLeaves::Sprigs);
    d.Field("PerShake", &GoatFallenLeaves::PerShake);
    d.Field("Delay", &GoatFallenLeaves::Delay);
  }

 private:
  void OnTreeClick();

  int laid_ = 0;
};

}  // namespace engine
