/*
 * Moves items into the squirrels' bucket and counts them there. The skill setting picks the way in
 * when an item is created, dragging for Skill::Advanced and tapping otherwise, and both ways end
 * in MoveToBacket. That locks the item, reports it to the bucket, seats it and lets its look hop
 * after it. The bucket tells the hollow once its count reaches MaxItemsAmmount. OnStartSleepState
 * takes a shorter path: it seats the item with no hop and no count.
 */
#include "locations/van_hollow/hollow/mushrooms_and_nuts.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/game_scene_manager.h"
#include "game/progress/game_settings_custom.h"
#include "locations/van_hollow/hollow/hollow_story.h"

namespace engine {

namespace {
using Hollow = SceneSquirrelHollowManager;
using Item = HollowBucketItem;
}  // namespace

void Item::OnCreate() {
  if (Hollow* hollow = Hollow::Instance()) hollow->OnStartSleepState.Add(this, &Item::OnStartSleepState);
  GameSceneManager::ControlStateUpdated().Add(this, &Item::OnControlStateUpdated);
  _animation = GetComponent<TweenAnimation>();
  // Just one of the two component refs is filled, depending on the skill. OnDestroy relies on
  // this: it tries both, and the empty one is skipped.
  if (GameSettingsCustom::GetSkill() == Skill::Advanced) {
    _dragableObjectComponent = GetComponent<DragableObjectComponent>();
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->IsCanDrag = ControllEnabled;
      drag->OnBeginDragEvent.Add(this, &Item::OnBeginDrag);
      drag->OnEndDragOverSucsessObjectEvent.Add(this, &Item::OnDropOnTarget);
      drag->OnDragOverSucsessObjectEvent.Add(this, &Item::OnDragOver);
      drag->OnEndDragOverNotSucsessObjectEvent.Add(this, &Item::OnDropElsewhere);
      drag->Init();
    }
  } else {
    if (DragableObjectComponent* drag = GetComponent<DragableObjectComponent>()) drag->IsCanDrag = false;
    _clickableComponent = GetComponent<ClickableComponent>();
    if (ClickableComponent* click = _clickableComponent.Get())
      click->OnPointerDownEvent.Add(this, &Item::OnTap);
  }
  BeginWiggle();
}

void Item::OnDestroy() {
  StopAllTasks();
  GameSceneManager::ControlStateUpdated().Remove(this, &Item::OnControlStateUpdated);
  if (Hollow* hollow = Hollow::Instance()) hollow->OnStartSleepState.Remove(this, &Item::OnStartSleepState);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnBeginDragEvent.Remove(this, &Item::OnBeginDrag);
    drag->OnEndDragOverSucsessObjectEvent.Remove(this, &Item::OnDropOnTarget);
    drag->OnDragOverSucsessObjectEvent.Remove(this, &Item::OnDragOver);
    drag->OnEndDragOverNotSucsessObjectEvent.Remove(this, &Item::OnDropElsewhere);
  }
  if (ClickableComponent* click = _clickableComponent.Get())
    click->OnPointerDownEvent.Remove(this, &Item::OnTap);
}

void Item::ShowShadow(bool shown) {
  if (Object* shadow = Shadow.Get()) shadow->SetActive(shown);
}

void Item::BeginWiggle() { StartTask(Wiggle()); }

// Range leaves out its upper bound for whole numbers, hence the + 1: Range(2, 6) gives a first
// wait of 2, 3, 4 or 5 seconds. The loop has no end of its own and runs until StopAllTasks.
Task Item::Wiggle() {
  co_await Seconds(Random::Range(kFirstWiggleFrom, kFirstWiggleTo + 1));
  for (;;) {
    if (TweenAnimation* wiggle = _animation.Get()) wiggle->Restart();
    co_await Seconds(Random::Range(kWiggleFrom, kWiggleTo + 1));
  }
}

void Item::OnTap(PointerEventData&) {
  if (ControllEnabled) MoveToBacket();
}

void Item::OnBeginDrag(PointerEventData&) {
  DragableObjectComponent* drag = _dragableObjectComponent.Get();
  // OnControlStateUpdated changes only ControllEnabled, so the drag component's own flag is
  // brought up to date here, as a drag begins.
  if (drag) drag->IsCanDrag = ControllEnabled;
  // A locked item (before the story lets the child play, or already in the bucket) only refuses
  // the drag: it keeps its shadow, its wiggle and its size.
  if (!ControllEnabled) return;
  ShowShadow(false);
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  GetTransform().SetLocalScale({1, 1, 1});
  // A nut's loop keeps running, so its next Restart wiggles it again in the hand despite the Pause
  // above.
  if (StopsWiggleWhileCarried()) StopAllTasks();
}

void Item::OnDragOver(const CastHit&) {
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsAnimMoveToStartPos = false;
}

void Item::OnDropOnTarget(const CastHit&) { MoveToBacket(); }

void Item::OnDropElsewhere(const CastHit&) {
  ShowShadow(true);
  // Only an item whose loop was stopped at pick-up needs a new one, which begins with the
  // longer-standing first wait of 2 to 5 seconds. A nut's loop is still alive, and a second would
  // wiggle it twice as often.
  if (StopsWiggleWhileCarried()) BeginWiggle();
}

// The order matters. The lock comes first, so a further tap does nothing, and StopAllTasks must
// come before the hop is started or it would end the hop too. The bucket may announce that it is
// full from inside AddNewItemToBucket, when IsInBucket is still false for this item.
void Item::MoveToBacket() {
  ControllEnabled = false;
  StopAllTasks();
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  if (BucketPineconesAndMushrooms* bucket = Bucket.Get()) bucket->AddNewItemToBucket(&GetObject());
  // The item takes its place in the bucket at once; its look, left where it was, hops there.
  Object* look = GetObject().Find("Look");
  // Read before SitInBucket, which moves the whole item and the look with it.
  const glm::vec3 from = look ? look->GetTransform().Position() : glm::vec3(0);
  SitInBucket();
  if (Hollow* hollow = Hollow::Instance()) hollow->PointHelperAtItems();
  if (look) StartTask(Hop(Ref<Object>(look), from));
}

// An arc from where the look was to its own place, half a metre high at the top, then a squash
// as it lands and a little spring back.
Task Item::Hop(Ref<Object> look, glm::vec3 from) {
  Transform& t = look->GetTransform();
  const glm::vec3 home = t.LocalPosition();
  const glm::vec3 size = t.LocalScale();
  // Setting the old world position and reading it back as a local one gives the start of the arc
  // in the new parent's terms.
  t.SetPosition(from);
  const glm::vec3 start = t.LocalPosition();
  for (float time = 0; time < kHopSeconds; time += Time::Delta()) {
    if (!look) co_return;
    const float k = time / kHopSeconds;
    const glm::vec3 along = glm::mix(start, home, k);
    t.SetLocalPosition(along);
    // The lift is added in world space, so it points straight up however the bucket is turned.
    // 4k(1 - k) is 0 at both ends and 1 halfway: k = 0.25 lifts 0.55 * 0.75 = 0.41 m, k = 0.5 the
    // full 0.55 m. The local position is set afresh each frame, so lifts don't add up.
    t.SetPosition(t.Position() + glm::vec3(0, kHopHeight * 4 * k * (1 - k), 0));
    co_await NextFrame();
  }
  if (!look) co_return;
  t.SetLocalPosition(home);
  for (float time = 0; time < kSquashSeconds; time += Time::Delta()) {
    if (!look) co_return;
    // Half a sine wave: at 0.11 s the squash is 0.28, making the look 0.72 of its height and about
    // 1.17 times its width, and it is back to nothing at the end.
    const float squash = 0.28f * std::sin(3.14159265f * time / kSquashSeconds);
    t.SetLocalScale(size * glm::vec3(1 + squash * 0.6f, 1 - squash, 1 + squash * 0.6f));
    co_await NextFrame();
  }
  if (look) t.SetLocalScale(size);
}

void Item::SitInBucket() {
  in_bucket_ = true;
  // The parent changes before the pose is set, because the local scale below is measured against
  // the new parent.
  if (BucketPineconesAndMushrooms* bucket = Bucket.Get()) GetObject().SetParent(&bucket->GetObject(), true);
  if (const Object* place = TargetTransform.Get()) {
    Transform& t = GetTransform();
    t.SetPosition(place->GetTransform().Position());
    t.SetLocalScale(place->GetTransform().LocalScale());
    t.SetEuler(place->GetTransform().Euler());
  }
}

void Item::OnStartSleepState() {
  StopAllTasks();
  ControllEnabled = false;
  if (TweenAnimation* wiggle = _animation.Get()) wiggle->Pause();
  SitInBucket();
  // Looked up again because _dragableObjectComponent is filled only for the drag skill, while
  // dragging must end in both.
  if (DragableObjectComponent* drag = GetComponent<DragableObjectComponent>()) drag->SetEnabled(false);
  ShowShadow(ShadowAfterRevisit());
}

// ---- Bucket ----

void BucketPineconesAndMushrooms::OnStart() { tweenAnimation = GetComponent<TweenAnimation>(); }

// Counts calls, not distinct items, so a caller must report each item once. With MaxItemsAmmount
// at 4, the fourth call tells the hollow. A disabled bucket counts nothing, yet MoveToBacket still
// seats the item.
void BucketPineconesAndMushrooms::AddNewItemToBucket(Object*) {
  if (!isEnabled) return;
  ++itemsCollected;
  if (TweenAnimation* wiggle = tweenAnimation.Get()) wiggle->Restart();
  if (itemsCollected >= MaxItemsAmmount)
    if (Hollow* hollow = Hollow::Instance()) hollow->AllItemsOnBucket();
}

}  // namespace engine
