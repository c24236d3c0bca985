/*
 * Runs the goat yard's props, which never call one another: they report taps and drops to the yard
 * and react to the events it raises. One event can have several listeners. A core put in the
 * bucket unlocks the hanging apples and also shows a core in the small bucket, while a tree click
 * plays the tree's clip and lays sprigs. Components take their subscriptions back when destroyed,
 * and those that start tweens also kill them under their own pointer.
 */
#include "locations/girl_house/goat_yard/apples_and_buckets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/tween/tweens.h"
#include "locations/girl_house/goat_yard/goat_story.h"

namespace engine {

namespace {

using Yard = SceneManager_PirtaHome_Goat;
using Apple = InteractiveObject_Apple;
using Core = InteractiveObject_Dragable_UsedApple;
using Tree = InteractiveObject_Tree;
using BigBucket = InteractiveObject_BigBucket;

}  // namespace

// ---- Apple ----

void Apple::OnStart() {
  myAnimator = GetComponent<Animator>();
  myTween = GetComponent<TweenAnimation>();
  // Kept off while the apple hangs, so the fall can't play before OnPointerDown enables it.
  if (Animator* fall = myAnimator.Get()) fall->SetEnabled(false);
  if (Yard* yard = Yard::Instance()) {
    yard->OnAppleClick.Add(this, &Apple::OnAppleClick);
    yard->OnPutToBucket.Add(this, &Apple::OnPutToBucket);
  }
}

void Apple::Unsubscribe() {
  if (Yard* yard = Yard::Instance()) {
    yard->OnAppleClick.Remove(this, &Apple::OnAppleClick);
    yard->OnPutToBucket.Remove(this, &Apple::OnPutToBucket);
  }
}

void Apple::SetClickable(bool clickable) {
  isClickable = clickable;
  // The flag alone blocks a tap in OnPointerDown; switching the collider too lets the touch reach
  // what lies behind.
  if (SphereCollider* c = GetComponent<SphereCollider>()) c->SetEnabled(clickable);
}

void Apple::OnPointerDown(PointerEventData&) {
  if (!isClickable) return;
  if (TweenAnimation* sway = myTween.Get()) sway->Pause();
  // Must happen on the tap: still subscribed, this apple would be made clickable again by
  // OnPutToBucket when its core reaches the bucket.
  Unsubscribe();
  SetClickable(false);
  if (Animator* fall = myAnimator.Get()) {
    fall->SetEnabled(true);
    fall->Play("Take 001", true);
  }
  if (Animator* goat = Watcher.Get()) goat->SetTrigger("Watch");
  // A decoy doesn't report, so its fall leaves the other apples unlocked.
  if (!isFakeApple)
    if (Yard* yard = Yard::Instance()) yard->AppleClick();
}

// Called by the fall clip. A real apple tells the yard and then vanishes; a decoy returns early
// and stays visible.
void Apple::OnEndFallingAnimEvent() {
  if (isFakeApple) return;
  if (Yard* yard = Yard::Instance()) yard->EndAppleFalling();
  GetObject().SetActive(false);
}

// ---- Core ----

void Core::OnStart() {
  _animation = GetComponent<TweenAnimation>();
  _dragableObjectComponent = GetComponent<DragableObjectComponent>();
  _clickableComponent = GetComponent<ClickableComponent>();
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnBeginDragEvent.Add(this, &Core::OnBeginDrag);
    drag->OnEndDragOverSucsessObjectEvent.Add(this, &Core::MoveToBacket);
    drag->IsCanDrag = true;
    drag->Init();
  }
  StartTask(Wiggle());
}

Task Core::Wiggle() {
  // The integer range leaves out its upper bound, so the first wait is 2 to 5 seconds and later
  // ones 4 to 7.
  co_await Seconds(static_cast<float>(Random::Range(kFirstWaitFrom, kFirstWaitTo)));
  for (;;) {
    if (TweenAnimation* wiggle = _animation.Get()) wiggle->Restart();
    co_await Seconds(static_cast<float>(Random::Range(kWaitFrom, kWaitTo)));
  }
}

void Core::OnBeginDrag(PointerEventData&) {
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  // Pausing leaves the tween wherever it had got to, so the scale is set back to full size for the
  // drag.
  GetTransform().SetLocalScale({1, 1, 1});
}

// The hit isn't examined: the drag component's success event is all that decides that the core is
// in.
void Core::MoveToBacket(const CastHit&) {
  if (Yard* yard = Yard::Instance()) yard->PutToBucket();
  GetObject().SetActive(false);
}

// ---- Tree ----

void Tree::OnStart() {
  myAnimator = GetComponent<Animator>();
  if (Yard* yard = Yard::Instance()) yard->OnTreeClick.Add(this, &Tree::OnTreeClick);
}

void Tree::OnDestroy() {
  if (Yard* yard = Yard::Instance()) yard->OnTreeClick.Remove(this, &Tree::OnTreeClick);
}

void Tree::OnTreeClick() {
  if (Animator* a = myAnimator.Get()) a->Play("Click", true);
}

// Only reports the tap. The shake itself waits for the yard's OnTreeClick, so the clip and the
// falling sprigs start from the same signal.
void Tree::OnPointerDown(PointerEventData&) {
  if (Yard* yard = Yard::Instance()) yard->TreeClick();
}

// ---- Big bucket ----

void BigBucket::OnStart() {
  clickable_ = GetComponent<ClickableComponent>();
  SetTappable(false);
  if (Animator* drop = WaterDrop.Get()) drop->Play("Drop");
  if (Yard* yard = Yard::Instance()) yard->OnCollectedAllLeaves.Add(this, &BigBucket::OnCollectedAllLeaves);
}

void BigBucket::OnDestroy() {
  if (Yard* yard = Yard::Instance())
    yard->OnCollectedAllLeaves.Remove(this, &BigBucket::OnCollectedAllLeaves);
}

void BigBucket::SetTappable(bool tappable) {
  if (BoxCollider* c = GetComponent<BoxCollider>()) c->SetEnabled(tappable);
}

void BigBucket::OnCollectedAllLeaves() {
  SetTappable(true);
  if (ClickableComponent* tap = clickable_.Get()) {
    // Removing before adding keeps a single handler even if the event comes twice, so one tap
    // can't report twice.
    tap->OnPointerDownEvent.Remove(this, &BigBucket::OnTap);
    tap->OnPointerDownEvent.Add(this, &BigBucket::OnTap);
  }
}

void BigBucket::OnTap(PointerEventData&) {
  SetTappable(false);
  if (ClickableComponent* tap = clickable_.Get()) tap->OnPointerDownEvent.Remove(this, &BigBucket::OnTap);
  if (Yard* yard = Yard::Instance()) yard->ClickBigBucket();
}

// ---- The cores in the small bucket ----

void GoatBucketCores::OnStart() {
  rest_.clear();
  for (const Ref<Object>& core : Cores) {
    Rest r;
    if (Object* o = core.Get()) {
      r.position = o->GetTransform().LocalPosition();
      r.euler = o->GetTransform().LocalEuler();
      o->SetActive(false);
    }
    // Pushed for an empty entry too, so that `rest_[i]` always belongs to `Cores[i]`.
    rest_.push_back(r);
  }
  if (Yard* yard = Yard::Instance()) yard->OnPutToBucket.Add(this, &GoatBucketCores::OnPutToBucket);
}

void GoatBucketCores::OnDestroy() {
  Tweens::Get().KillTarget(this);
  if (Yard* yard = Yard::Instance()) yard->OnPutToBucket.Remove(this, &GoatBucketCores::OnPutToBucket);
}

void GoatBucketCores::OnPutToBucket() {
  // `shown_` is both the count and the next index; with every core shown, further drops change
  // nothing here.
  if (shown_ >= static_cast<int>(Cores.size())) return;
  Object* core = Cores[shown_].Get();
  Rest rest = rest_[shown_];
  ++shown_;
  // An empty entry still uses up its turn and gets the sparkle and the thanks at once, without a
  // fall.
  if (!core) {
    Landed();
    return;
  }
  core->SetActive(true);
  // It drops in from where the finger let it go (or from over the bucket) in a little arc,
  // tumbling once, and comes to rest in its own place among the others.
  glm::vec3 from = rest.position + glm::vec3(0, 0.8f, 0);
  if (Object* dropped = Dropped.Get(); dropped && core->Parent())
    from = core->Parent()->GetTransform().InverseTransformPoint(dropped->GetTransform().Position());
  // The start is at least 0.3 above the resting place, so the core always comes down into it: with
  // a rest height of 0.1, a drop at 0.2 starts from 0.4.
  from.y = std::max(from.y, rest.position.y + 0.3f);
  Ref<Object> keep(core);
  // `k` runs from 0 to 1. The sine adds nothing at either end and 0.25 in the middle, and the turn
  // shrinks from 360 degrees to 0, so the last step lands exactly on the rest pose. Captures are
  // by value because the tween outlives this call, and `keep` is tested in case the core is gone
  // by then.
  auto place = [keep, from, rest](float k) {
    if (!keep) return;
    glm::vec3 p = from + (rest.position - from) * k;
    p.y += 0.25f * std::sin(k * 3.14159265f);
    keep->GetTransform().SetLocalPosition(p);
    keep->GetTransform().SetLocalEuler(rest.euler + glm::vec3(0, 0, (1 - k) * 360));
  };
  // Puts the core at its starting point right away, so it isn't seen at rest before the tween's
  // first step.
  place(0);
  Ref<GoatBucketCores> self(this);
  Tweens::Get()
      .To<float>(
          this, [] { return 0.f; }, place, 1.f, FallTime)
      .SetEase(Ease::InQuad)
      .OnComplete([self] {
        if (self) self->Landed();
      });
}

void GoatBucketCores::Landed() {
  if (ParticleEmitter* sparkle = Sparkle.Get()) {
    if (!sparkle->GetObject().ActiveSelf())
      sparkle->GetObject().SetActive(true);  // shown, it starts afresh
    else
      sparkle->Play();
  }
  if (Animator* goat = Watcher.Get()) goat->SetTrigger("Thanks");
}

void GoatFallenLeaves::OnStart() {
  for (const Ref<Object>& sprig : Sprigs)
    if (Object* o = sprig.Get()) o->SetActive(false);
  if (Yard* yard = Yard::Instance()) yard->OnTreeClick.Add(this, &GoatFallenLeaves::OnTreeClick);
}

void GoatFallenLeaves::OnDestroy() {
  Tweens::Get().KillTarget(this);
  if (Yard* yard = Yard::Instance()) yard->OnTreeClick.Remove(this, &GoatFallenLeaves::OnTreeClick);
}

void GoatFallenLeaves::OnTreeClick() {
  std::vector<Ref<Object>> next;
  // `laid_` advances now and not after the delay, so a second shake within `Delay` picks the
  // following sprigs. Five sprigs at two per shake come out as 2, 2, 1 and then none.
  for (int i = 0; i < PerShake && laid_ < static_cast<int>(Sprigs.size()); ++i)
    next.push_back(Sprigs[laid_++]);
  // The list is captured by value, since `next` is gone when the call runs. Registering under
  // `this` lets OnDestroy cancel a call still waiting.
  Tweens::Get().DelayedCall(this, Delay, [next] {
    for (const Ref<Object>& sprig : next)
      if (Object* o = sprig.Get()) o->SetActive(true);
  });
}

}  // namespace engine
