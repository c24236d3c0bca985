#pragma once
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/input/cast_hit.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_object_component.h"

namespace engine {

class BucketPineconesAndMushrooms;

// What a mushroom and a nut share: lying about the hollow, locked until the story lets the child
// play, it goes into the squirrels' bucket on a tap (the tap skill) or when carried there (the
// drag skill), and wiggles now and then to be noticed. Once in the bucket it stays there.
class HollowBucketItem : public Component {
 public:
  static constexpr int kFirstWiggleFrom = 2;  // whole seconds, upper bound included
  static constexpr int kFirstWiggleTo = 5;
  static constexpr int kWiggleFrom = 4;
  static constexpr int kWiggleTo = 7;

  Ref<BucketPineconesAndMushrooms> Bucket;
  Ref<Object> TargetTransform;  // its place in the bucket
  Ref<Object> Shadow;
  bool ControllEnabled = false;

  bool IsCanDrag() const { return ControllEnabled; }
  bool IsInBucket() const { return in_bucket_; }

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Bucket", &HollowBucketItem::Bucket);
    d.Field("TargetTransform", &HollowBucketItem::TargetTransform);
    d.Field("Shadow", &HollowBucketItem::Shadow);
    d.Field("ControllEnabled", &HollowBucketItem::ControllEnabled);
  }

 protected:
  // Where the two kinds differ.
  virtual bool StopsWiggleWhileCarried() const = 0;
  virtual bool ShadowAfterRevisit() const = 0;

  void ShowShadow(bool shown);
  void BeginWiggle();
  void MoveToBacket();

 private:
  void OnControlStateUpdated(bool enabled) { ControllEnabled = enabled; }
  void OnStartSleepState();
  void OnTap(PointerEventData& e);
  void OnBeginDrag(PointerEventData& e);
  void OnDragOver(const CastHit& hit);
  void OnDropOnTarget(const CastHit& hit);
  void OnDropElsewhere(const CastHit& hit);
  void SitInBucket();
  Task Wiggle();
  Task Hop(Ref<Object> look, glm::vec3 from);

  static constexpr float kHopSeconds = 0.5f;
  static constexpr float kHopHeight = 0.55f;  // metres above the straight line, at the top
  static constexpr float kSquashSeconds = 0.22f;

  Ref<TweenAnimation> _animation;
  Ref<DragableObjectComponent> _dragableObjectComponent;
  Ref<ClickableComponent> _clickableComponent;
  bool in_bucket_ = false;
};

// A mushroom: carried, it stops wiggling, and starts afresh when it is let go elsewhere.
class InteractiveObject_Dragable_Mushroom : public HollowBucketItem {
 public:
  void moveToBacket() { MoveToBacket(); }

  template <class D>
  static void Describe(D& d) {
    HollowBucketItem::Describe(d);
  }

 protected:
  bool StopsWiggleWhileCarried() const override { return true; }
  bool ShadowAfterRevisit() const override { return false; }
};

// A nut: it goes on wiggling even while it is carried.
class InteractiveObject_Dragable_Nut : public HollowBucketItem {
 public:
  using HollowBucketItem::MoveToBacket;

  template <class D>
  static void Describe(D& d) {
    HollowBucketItem::Describe(d);
  }

 protected:
  bool StopsWiggleWhileCarried() const override { return false; }
  bool ShadowAfterRevisit() const override { return true; }
};

// The squirrels' bucket: it counts what goes in, wiggles at each, and tells the story when it
// holds enough (and again at every item past that).
class BucketPineconesAndMushrooms : public Component {
 public:
  int MaxItemsAmmount = 4;
  bool isEnabled = true;
  int itemsCollected = 0;

  void AddNewItemToBucket(Object* interactive_object);

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("MaxItemsAmmount", &BucketPineconesAndMushrooms::MaxItemsAmmount);
    d.Field("isEnabled", &BucketPineconesAndMushrooms::isEnabled);
  }

 private:
  Ref<TweenAnimation> tweenAnimation;
};

}  // namespace engine
