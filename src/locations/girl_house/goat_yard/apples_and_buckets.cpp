#include "locations/girl_house/goat_yard/apples_and_buckets.h"

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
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
  if (SphereCollider* c = GetComponent<SphereCollider>()) c->SetEnabled(clickable);
}

void Apple::OnPointerDown(PointerEventData&) {
  if (!isClickable) return;
  if (TweenAnimation* sway = myTween.Get()) sway->Pause();
  Unsubscribe();
  SetClickable(false);
  if (Animator* fall = myAnimator.Get()) {
    fall->SetEnabled(true);
    fall->Play("Take 001", true);
  }
  if (!isFakeApple)
    if (Yard* yard = Yard::Instance()) yard->AppleClick();
}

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
  co_await Seconds(static_cast<float>(Random::Range(kFirstWaitFrom, kFirstWaitTo)));
  for (;;) {
    if (TweenAnimation* wiggle = _animation.Get()) wiggle->Restart();
    co_await Seconds(static_cast<float>(Random::Range(kWaitFrom, kWaitTo)));
  }
}

void Core::OnBeginDrag(PointerEventData&) {
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  GetTransform().SetLocalScale({1, 1, 1});
}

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
  for (const Ref<Object>& core : Cores)
    if (Object* o = core.Get()) o->SetActive(false);
  if (Yard* yard = Yard::Instance()) yard->OnPutToBucket.Add(this, &GoatBucketCores::OnPutToBucket);
}

void GoatBucketCores::OnDestroy() {
  if (Yard* yard = Yard::Instance()) yard->OnPutToBucket.Remove(this, &GoatBucketCores::OnPutToBucket);
}

void GoatBucketCores::OnPutToBucket() {
  if (shown_ >= static_cast<int>(Cores.size())) return;
  if (Object* o = Cores[shown_].Get()) o->SetActive(true);
  ++shown_;
  if (ParticleEmitter* sparkle = Sparkle.Get()) {
    if (!sparkle->GetObject().ActiveSelf())
      sparkle->GetObject().SetActive(true);  // shown, it starts afresh
    else
      sparkle->Play();
  }
}

}  // namespace engine
