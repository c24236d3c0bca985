/*
 * Runs the bathroom props by story events: each prop subscribes to the house manager at its start
 * or creation and, where the child acts on it, reports back through calls such as
 * CompleteDragBathItem or EndTowel. The props do not call one another; the manager is the link
 * between them. Bath items and towels take either a drag or a tap, picked once in OnStart, and
 * both inputs end in the same Given(). Locks, pulses and delays run as tasks on the prop, so
 * stopping its tasks also cancels a pending unlock.
 */
#include "locations/girl_house/house/bathroom_props.h"

#include "content/sound/audio_controller.h"
#include "engine/core/random.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "game/progress/game_settings_custom.h"
#include "locations/girl_house/house/pirta_house_story.h"

namespace engine {

namespace {
using House = SceneManager_PirtaHouse;
using BathItem = InteractiveObject_BathItem;
using Towel = InteractiveObject_Towel;
using Bubble = InteractiveObject_Bubble;
using Tuman = InteractiveObject_Tuman;

// Picks the input of the stored skill: the drag component for Advanced, taps for Easy.
void ChooseInput(Ref<DragableObjectComponent>& drag, Ref<ClickableComponent>& click, Object& object,
                 bool add_click) {
  // At most one of `drag` and `click` gets filled, so the callers tell the mode by which reference
  // is set. The component of the other mode is disabled, not removed.
  auto* dragable = object.GetComponent<DragableObjectComponent>();
  auto* clickable = object.GetComponent<ClickableComponent>();
  if (GameSettingsCustom::GetSkill() == Skill::Advanced) {
    drag = dragable;
    if (clickable) clickable->SetEnabled(false);
    return;
  }
  if (dragable) dragable->SetEnabled(false);
  // Bath items pass true and get a ClickableComponent if they have none; towels pass false and
  // take taps only if the component is already there.
  if (!clickable && add_click) clickable = object.AddComponent<ClickableComponent>();
  click = clickable;
}

// Shows the drawing of a given thing at the pig, with everything that holds it, and flies it there
// from where the thing itself was seen.
void ShowUse(const Ref<SettleAfterJump>& use, const Object& from) {
  if (!use) return;
  // Climbs from the drawing through all its parents, because switching on the drawing alone would
  // leave it hidden under an inactive holder.
  for (Object* holder = &use->GetObject(); holder; holder = holder->Parent())
    if (!holder->ActiveSelf()) holder->SetActive(true);
  const Transform& seen = from.GetTransform();
  use->FlyFrom(seen.Position(), seen.Rotation(), seen.LossyScale());
}
}  // namespace

void BathItem::OnStart() {
  _tween = GetComponent<TweenAnimation>();
  ChooseInput(_dragable, _clickableComponent, GetObject(), true);
  House* house = House::Instance();
  if (!house) return;
  house->OnStartDragBathItems.Add(this, &BathItem::OnStartDragBathItems);
  house->OnEndDragBathItems.Add(this, &BathItem::OnEndDragBathItems);
  house->OnRightDragBathItem.Add(this, &BathItem::OnDragBathItem);
  house->OnEndTowel.Add(this, &BathItem::OnEndDragBathItems);
  AllowDrags(false);
  if (_dragable) {
    // Only in drag mode does a wrong item given also lock this one; in tap mode a wrong tap does
    // not reach OnDragBathItem.
    house->OnWrongDragBathItem.Add(this, &BathItem::OnDragBathItem);
    _dragable->OnEndDragOverSucsessObjectEvent.Add(this, &BathItem::OnDragOverSucsessObjectEvent);
    _dragable->OnBeginDragEvent.Add(this, &BathItem::OnBeginDragEvent);
  }
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &BathItem::OnPointerDownEvent);
}

void BathItem::OnDestroy() { StopAllTasks(); }

void BathItem::AllowDrags(bool allowed) {
  if (_dragable) _dragable->IsCanDrag = allowed;
}

void BathItem::Attention() {
  if (_tween) _tween->Restart();
}

// Locks the item for kLock seconds, then opens both inputs at once. A right item pulses on opening
// and goes on pulsing until its tasks are stopped.
Task BathItem::WaitForActivity() {
  AllowDrags(false);
  canClick = false;
  co_await Seconds(kLock);
  if (isRightItem && !InDrag()) Attention();
  AllowDrags(true);
  canClick = true;
  // A wrong item ends here: it stays open for input but gives no hint.
  if (!isRightItem) co_return;
  for (;;) {
    // The upper bound is excluded, so 3 and 10 give pauses of 3 to 9 whole seconds. A pulse that
    // falls due during a drag is skipped, and the loop goes on.
    co_await Seconds(Random::Range(kPulseFrom, kPulseTo));
    if (!InDrag()) Attention();
  }
}

void BathItem::OnBeginDragEvent(PointerEventData&) {
  if (_tween) _tween->Pause();
}

void BathItem::OnDragOverSucsessObjectEvent(const CastHit&) { Given(); }

void BathItem::OnPointerDownEvent(PointerEventData&) {
  if (canClick) Given();
}

void BathItem::Unsubscribe() {
  House* house = House::Instance();
  if (!house) return;
  house->OnStartDragBathItems.Remove(this, &BathItem::OnStartDragBathItems);
  house->OnEndDragBathItems.Remove(this, &BathItem::OnEndDragBathItems);
  house->OnRightDragBathItem.Remove(this, &BathItem::OnDragBathItem);
  if (_dragable) {
    house->OnWrongDragBathItem.Remove(this, &BathItem::OnDragBathItem);
    _dragable->OnEndDragOverSucsessObjectEvent.Remove(this, &BathItem::OnDragOverSucsessObjectEvent);
  }
}

void BathItem::Given() {
  House* house = House::Instance();
  if (!house) return;
  if (!isRightItem) {
    // A wrong item keeps its subscriptions and stays visible, so it can be tried again after the
    // next unlock.
    house->LeftDragBathItem();
    return;
  }
  // Leaves the events before telling the manager, so that whatever CompleteDragBathItem raises
  // does not reach an item already given away.
  Unsubscribe();
  house->CompleteDragBathItem(isShampoo);
  ShowUse(UseAt, GetObject());
  GetObject().SetActive(false);
}

// The tasks must be stopped here: a WaitForActivity still in its three seconds would otherwise
// reopen the item while the pig is busy. The next OnStartDragBathItems starts a fresh wait.
void BathItem::OnDragBathItem() {
  StopAllTasks();
  canClick = false;
  AllowDrags(false);
}

// Closes the item for good: with its subscription to OnStartDragBathItems gone, no later round can
// unlock it.
void BathItem::OnEndDragBathItems() {
  canClick = false;
  StopAllTasks();
  Unsubscribe();
  AllowDrags(false);
  SetEnabled(false);
}

void Towel::OnStart() {
  _tween = GetComponent<TweenAnimation>();
  ChooseInput(_dragable, _clickableComponent, GetObject(), false);
  if (_dragable) _dragable->IsCanDrag = false;
  House* house = House::Instance();
  if (!house) return;
  house->OnStartTowel.Add(this, &Towel::OnStartTowel);
  house->OnEndTowel.Add(this, &Towel::OnEndTowel);
}

// Input handlers are attached only when the towels' turn comes, and even then _canClick and
// IsCanDrag stay false until Remind opens them.
void Towel::OnStartTowel() {
  StartTask(Remind());
  if (_dragable)
    _dragable->OnEndDragOverSucsessObjectEvent.Add(this, &Towel::OnEndDragOverSucsessObjectEvent);
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Towel::OnPointerDownEvent);
}

// Opens the towel two seconds after its turn starts, with a first pulse at that moment, then
// pulses every 5 to 7 whole seconds.
Task Towel::Remind() {
  co_await Seconds(kFirstWait);
  if (_dragable) _dragable->IsCanDrag = true;
  _canClick = true;
  for (;;) {
    if (_tween) _tween->Restart();
    co_await Seconds(Random::Range(kPulseFrom, kPulseTo));
  }
}

void Towel::OnEndDragOverSucsessObjectEvent(const CastHit&) { Given(); }

void Towel::OnPointerDownEvent(PointerEventData&) {
  if (_canClick) Given();
}

void Towel::Given() {
  StopAllTasks();
  _canClick = false;
  if (_dragable) _dragable->IsCanDrag = false;
  if (House* house = House::Instance()) {
    // Both subscriptions go before EndTowel is called, so the events that call raises pass this
    // towel by.
    house->OnEndTowel.Remove(this, &Towel::OnEndTowel);
    house->OnStartTowel.Remove(this, &Towel::OnStartTowel);
    house->EndTowel();
  }
  ShowUse(UseAt, GetObject());
  GetObject().SetActive(false);
}

void Towel::OnEndTowel() {
  StopAllTasks();
  _canClick = false;
  if (_dragable) _dragable->IsCanDrag = false;
}

void Bubble::OnStart() {
  House* house = House::Instance();
  if (!house) return;
  house->OnStartBubbles.Add(this, &Bubble::OnStartBubbles);
  house->OnEndBubbles.Add(this, &Bubble::OnEndBubbles);
}

// Does nothing once the manager reports the bath items ready, so no new bubbles start after that.
void Bubble::OnStartBubbles() {
  House* house = House::Instance();
  if (!house || house->isReadyBathItems) return;
  clickable = true;
  if (auto* emitter = GetComponent<ParticleEmitter>()) {
    emitter->Loop = true;
    emitter->SetLoop(true);
    emitter->Play();
  }
}

// New bubbles stop at once, but taps count for kStopTapsAfter more, while the last ones are still
// in the air.
void Bubble::OnEndBubbles() {
  if (auto* emitter = GetComponent<ParticleEmitter>()) emitter->SetLoop(false);
  StartTask(WaitForEndBubbles());
}

Task Bubble::WaitForEndBubbles() {
  co_await Seconds(kStopTapsAfter);
  clickable = false;
}

// The burst appears at the touch point in the world but takes this object's rotation. The copy is
// activated explicitly, so the template may stay inactive in the scene.
void Bubble::OnPointerDown(PointerEventData& e) {
  if (!clickable || !particle) return;
  Object* burst = Instantiate(*particle);
  burst->GetTransform().SetPosition(e.world_position);
  burst->GetTransform().SetRotation(GetTransform().Rotation());
  burst->SetActive(true);
  StartTask(DeleteParticle(Ref<Object>(burst)));
  AudioController::PlaySound("pop_bubbles", StreamGroup::FX, 1, false);
}

// Holds a Ref and tests it after the wait, since the burst may be gone before its two seconds are
// over.
Task Bubble::DeleteParticle(Ref<Object> burst) {
  co_await Seconds(kBurstLife);
  if (burst) World::Get().Destroy(*burst);
}

void Tuman::OnCreate() {
  House* house = House::Instance();
  if (!house) return;
  house->OnStartBathroom.Add(this, &Tuman::OnStartBathroom);
  // The towels' start is what ends the steam, despite the handler's name.
  house->OnStartTowel.Add(this, &Tuman::OnEndBubbles);
}

Task Tuman::WaitAndPlay() {
  co_await Seconds(kDelay);
  if (auto* emitter = GetComponent<ParticleEmitter>()) {
    emitter->Loop = true;
    emitter->Play();
  }
}

// Only looping is turned off, so the steam thins out instead of vanishing.
void Tuman::OnEndBubbles() {
  if (auto* emitter = GetComponent<ParticleEmitter>()) emitter->SetLoop(false);
}

}  // namespace engine
