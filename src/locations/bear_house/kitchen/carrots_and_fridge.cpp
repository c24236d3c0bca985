/*
 * Runs the carrots, the fridge door and the bucket for the carrot tops, which work together
 * through the kitchen story's events and flags. Depending on the skill, a carrot goes to the
 * fridge or the hare by drag or by tap. Store hands a whole carrot to the kitchen, and the
 * fridge's handler lays it on the next shelf slot. EatCarrot turns it into a leftover top, which
 * ToBucket later passes to the bucket together with its last pose. The waits between hints run as
 * endless or delayed tasks, so changes of state have to stop them or make them give up.
 */
#include "locations/bear_house/kitchen/carrots_and_fridge.h"

#include "content/sound/audio_controller.h"
#include "engine/animation/settle_after_jump.h"
#include "engine/core/random.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "game/progress/game_settings_custom.h"
#include "locations/bear_house/kitchen/kitchen_story.h"

namespace engine {

namespace {

using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;
using Carrot = InteractiveObject_Dragable_Carrot;
using Fridge = InteractiveObject_Refrigerator;

// A drag's hit is matched against these object names, so renaming one of the objects in the scene
// breaks its drop.
constexpr const char* kHare = "Hare";
constexpr const char* kRefrigerator = "Refrigerator";
constexpr const char* kRefrigeratorDoor = "Refrigerator_Door";
constexpr const char* kBucket = "Bucket";

bool Named(const CastHit& hit, const char* name) { return hit.object && hit.object->Name() == name; }

void Sound(const char* name, float volume = 1) {
  AudioController::PlaySound(name, StreamGroup::FX, volume, false);
}

}  // namespace

// ---- Carrot ----

void Carrot::OnCreate() {
  InteractionEnable = true;
  _dragableObjectComponent = GetObject().GetComponentInChildren<DragableObjectComponent>(true);
  mAnimator = GetObject().GetComponentInChildren<Animator>(true);
  wiggle_ = GetComponent<TweenAnimation>();
  Kitchen* kitchen = Kitchen::Instance();
  kitchen->OnOpenRefrigirator.Add(this, &Carrot::OnOpenRefrigirator);
  kitchen->OnStartSleepState.Add(this, &Carrot::OnStartSleepState);
  // Advanced drags, any other skill taps. Only the tap branch fills _clickableComponent, which is
  // why the shared code further down tests it before use.
  if (GameSettingsCustom::GetSkill() == Skill::Advanced) {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
      drag->IsCanDrag = true;
      drag->OnBeginDragEvent.Add(this, &Carrot::OnBeginDrag);
      drag->OnEndDragEvent.Add(this, &Carrot::OnEndDrag);
      drag->OnDragOverSucsessObjectEvent.Add(this, &Carrot::OnDragOver);
      drag->OnEndDragOverSucsessObjectEvent.Add(this, &Carrot::OnDropOnTarget);
      drag->OnEndDragOverNotSucsessObjectEvent.Add(this, &Carrot::OnDropElsewhere);
    }
    Init();
  } else {
    if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) drag->IsCanDrag = false;
    _clickableComponent = GetComponent<ClickableComponent>();
    if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Carrot::OnTap);
  }
}

void Carrot::OnDestroy() {
  StopAllTasks();
  InteractiveObject::OnDestroy();
}

void Carrot::Destroy() {
  if (Kitchen* kitchen = Kitchen::Instance())
    kitchen->OnOpenRefrigirator.Remove(this, &Carrot::OnOpenRefrigirator);
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->OnBeginDragEvent.Remove(this, &Carrot::OnBeginDrag);
    drag->OnEndDragEvent.Remove(this, &Carrot::OnEndDrag);
    drag->OnDragOverSucsessObjectEvent.Remove(this, &Carrot::OnDragOver);
    drag->OnEndDragOverSucsessObjectEvent.Remove(this, &Carrot::OnDropOnTarget);
    drag->OnEndDragOverNotSucsessObjectEvent.Remove(this, &Carrot::OnDropElsewhere);
  }
}

void Carrot::ShowShadow(bool shown) {
  if (Shadow) Shadow->SetActive(shown);
}

void Carrot::HidePart(size_t index) {
  if (index < PartOfCarrot.size() && PartOfCarrot[index]) PartOfCarrot[index]->SetActive(false);
}

void Carrot::OnOpenRefrigirator() { BeginWiggle(); }

void Carrot::BeginWiggle() { StartTask(StartDoorTween()); }

Task Carrot::StartDoorTween() {
  for (;;) {
    co_await Seconds(Random::Range(kWiggleWaitFrom, kWiggleWaitTo));
    DragableObjectComponent* drag = _dragableObjectComponent.Get();
    // The draw gives 0 to 9 and 4 to 9 pass, so about six waits in ten end in a wiggle. A carrot
    // in the hand skips its turn.
    if (drag && Random::Range(0, 10) >= 4 && !drag->IsInDrag() && wiggle_) wiggle_->Restart();
  }
}

void Carrot::OnBeginDrag(PointerEventData&) {
  ShowShadow(false);
  // This ends the wait for the next wiggle, but a wiggle already playing is no task and has to be
  // paused by itself.
  StopAllTasks();
  if (wiggle_) wiggle_->Pause();
}

void Carrot::OnDragOver(const CastHit& hit) {
  Kitchen* kitchen = Kitchen::Instance();
  DragableObjectComponent* drag = _dragableObjectComponent.Get();
  if (Named(hit, kHare)) {
    // The hare takes a carrot as soon as it is carried over, without a release, one at a time and
    // only while hungry. The drag is ended first, so that the pointer no longer holds the carrot
    // when EatCarrot moves it to EatPosition.
    if (!isEaten && !kitchen->IsEatingCarrot && kitchen->IsHungry) {
      drag->IsCanDrag = false;
      drag->StopDraging();
      EatCarrot();
    }
  } else if (Named(hit, kRefrigerator)) {
    // Over the open fridge the flight home is switched off, so that a release leaves the carrot
    // there; passing over the door switches it on again. OnEndDrag checks once more at the
    // release.
    if (!isEaten && kitchen->IsRefrigeratorOpen()) drag->IsAnimMoveToStartPos = false;
  } else if (Named(hit, kRefrigeratorDoor)) {
    drag->IsAnimMoveToStartPos = true;
  }
}

void Carrot::OnEndDrag(PointerEventData&) {
  BeginWiggle();
  // Kept in place only when it is really let go into the open fridge: a carrot that crossed the
  // fridge and was dropped on something else flies back.
  DragableObjectComponent* drag = _dragableObjectComponent.Get();
  Kitchen* kitchen = Kitchen::Instance();
  bool into_fridge = drag->IsOverSucsessObject && Named(drag->LastHit(), kRefrigerator) && !isEaten &&
                     kitchen->IsRefrigeratorOpen();
  if (!into_fridge) drag->IsAnimMoveToStartPos = true;
}

void Carrot::OnDropOnTarget(const CastHit& hit) {
  // A leftover top has one place to go: dropped on the fridge or its door, it is not collected.
  if (isEaten) {
    if (Named(hit, kBucket)) ToBucket();
    return;
  }
  if (Named(hit, kRefrigerator)) {
    if (!Kitchen::Instance()->IsRefrigeratorOpen()) return;
    // OnEndDrag starts the wiggle again at a release, and a carrot on the shelf must not keep it.
    StopAllTasks();
    Store();
  } else if (Named(hit, kRefrigeratorDoor)) {
    // Unlike Store, a drop on the door passes true, leaves stored_ false and does not lock the
    // dragging.
    ShowShadow(true);
    Kitchen::Instance()->CollectCarrot(&GetObject(), true);
  }
}

void Carrot::OnDropElsewhere(const CastHit&) {
  if (!isEaten) ShowShadow(true);
}

void Carrot::OnTap(PointerEventData&) {
  Kitchen* kitchen = Kitchen::Instance();
  if (isEaten) {
    ToBucket();
    return;
  }
  // Draws of 6 to 9 out of 0 to 9 choose the hare, four taps in ten, provided it is hungry and not
  // eating. Otherwise the carrot goes to the fridge if that is open; if it is shut, the tap does
  // nothing and can be repeated.
  if (Random::Range(0, 10) >= 6 && kitchen->IsHungry && !kitchen->IsEatingCarrot) {
    // Taps stay off during the meal. OnEndFalingAnimationEvent turns them on again, and the next
    // one sends the top to the bucket.
    if (_clickableComponent) _clickableComponent->SetEnabled(false);
    ShowShadow(false);
    EatCarrot();
  } else if (kitchen->IsRefrigeratorOpen()) {
    StopAllTasks();
    if (_clickableComponent) _clickableComponent->SetEnabled(false);
    SetEnabled(false);
    Store();
    ShowShadow(false);
  }
}

void Carrot::Store() {
  stored_ = true;
  // Once in the fridge it stays there: taken out again it would count twice.
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    drag->IsCanDrag = false;
    drag->SetEnabled(false);
  }
  Kitchen::Instance()->CollectCarrot(&GetObject(), false);
}

void Carrot::ToBucket() {
  // The pose must reach the bucket before MoveToTresh, because the bucket's OnMoveToTresh uses the
  // stored pose and then clears it.
  ShowTopInBucket();
  GetObject().SetActive(false);
  StopAllTasks();
  Kitchen::Instance()->MoveToTresh();
}

// Finds the bucket among the drag targets, so the drag component is needed in the tap skill too.
// The pose is that of the Body child in world space; without a Body no pose is passed, and the
// bucket shows its top without a flight.
void Carrot::ShowTopInBucket() const {
  const DragableObjectComponent* drag = _dragableObjectComponent.Get();
  const Object* body = GetObject().Find("Body");
  if (!drag || !body) return;
  for (const Ref<Object>& target : drag->SuccsessDragAndDropItems) {
    if (!target || target->Name() != kBucket) continue;
    if (auto* bucket = target->GetComponent<InteractiveObject_Bucket>()) {
      const Transform& t = body->GetTransform();
      bucket->TopThrownFrom({t.Position(), t.Rotation(), t.LossyScale()});
    }
  }
}

void Carrot::EatCarrot() {
  StopAllTasks();
  // From here on the carrot counts as a top: OnDragOver no longer feeds it to the hare, and drops
  // and taps take their bucket branch.
  isEaten = true;
  if (EatPosition) {
    GetTransform().SetPosition(EatPosition->GetTransform().Position());
    GetTransform().SetEuler(EatPosition->GetTransform().Euler());
  }
  Kitchen* kitchen = Kitchen::Instance();
  // Opening the fridge during the meal must not start the wiggle; the top gets its own once it has
  // fallen.
  kitchen->OnOpenRefrigirator.Remove(this, &Carrot::OnOpenRefrigirator);
  kitchen->EatCarrot();
  if (mAnimator) mAnimator->Play("Eat");
}

void Carrot::OnEndFalingAnimationEvent() {
  if (DragableObjectComponent* drag = _dragableObjectComponent.Get()) {
    // The top's home is where it lies now, so a missed drop flies back here and not to the place
    // of the whole carrot.
    drag->StartPos = GetTransform().Position();
    drag->DragOffset = kLeftoverDragOffset;
    drag->IsCanDrag = true;
  }
  if (_clickableComponent) _clickableComponent->SetEnabled(true);
  Kitchen::Instance()->OnEndEatCarrot();
  BeginWiggle();
}

void Carrot::OnStartSleepState() {
  StopAllTasks();
  GetObject().SetActive(false);
}

// ---- Fridge ----

void Fridge::OnCreate() {
  InteractiveObject::OnCreate();
  if (Kitchen* kitchen = Kitchen::Instance())
    kitchen->OnStartSleepState.Add(this, &Fridge::OnStartSleepState);
}

void Fridge::OnStart() {
  if (Kitchen* kitchen = Kitchen::Instance()) {
    kitchen->OnDraggedCarrot.Add(this, &Fridge::OnDraggedCarrot);
    kitchen->OnCollectedCarrot.Add(this, &Fridge::OnCollectedCarrot);
  } else {
    // Without a kitchen story OnPointerDown ignores taps, though the pulse below still starts.
    ControllEnabled = false;
  }
  StartTask(StartDoorTween(false));
}

void Fridge::OnDestroy() {
  StopAllTasks();
  // The pulse is an endless tween and not a task, so it needs its own stop.
  KillPulse();
  InteractiveObject::OnDestroy();
}

void Fridge::OnPointerDown(PointerEventData&) {
  Kitchen* kitchen = Kitchen::Instance();
  if (!ControllEnabled || !kitchen) return;
  if (!kitchen->IsRefrigeratorOpen()) {
    // This also calls off the pulse wait begun in OnStart: with the door opened at 4 seconds, the
    // wait wakes at 10, finds isOpen no longer false and returns.
    isOpen = true;
    KillPulse();
    TurnHinge(kOpen);
    // The pulse may be cut off anywhere in its swing, so the scale is put back after the kill.
    GetTransform().SetLocalScale(glm::vec3(1));
    kitchen->OpenRefrigerator();
    Sound("openRefregirator");
    return;
  }
  // Closing needs the door open: a tap on the cabinet while the camera moves away would
  // otherwise close it a second time.
  if (!isOpen || !kitchen->IsCollectedCarrots() || kitchen->IsRefrigeratorClosed()) return;
  // The door itself takes no more taps, but the cabinet still forwards its own to this method.
  if (BoxCollider* collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
  isOpen = false;
  // Must come before TurnHinge, or the closing turn would be stopped along with the older tasks.
  StopAllTasks();
  TurnHinge(kShut);
  kitchen->CloseRefrigerator();
  Sound("closeRefregirator");
  KillPulse();
  GetTransform().SetLocalScale(glm::vec3(1));
}

void Fridge::TurnHinge(glm::vec3 to) {
  // Two turns at once would pull the hinge towards different angles, so a new one replaces the
  // old.
  if (hinge_turn_ != 0) StopTask(hinge_turn_);
  hinge_turn_ = StartTask(MoveToStartPos(to));
}

Task Fridge::MoveToStartPos(glm::vec3 euler_angles) {
  Object* hinge = GetObject().Parent();
  if (!hinge) co_return;
  for (;;) {
    Transform& t = hinge->GetTransform();
    if (Approximately(t.LocalEuler(), euler_angles)) {
      t.SetLocalEuler(euler_angles);
      co_return;
    }
    // Each frame covers a share of the angle still left, so the door slows down as it arrives. At
    // 0.02 seconds a frame k is 0.1, and an opening door goes from 0 to 9 to 17.1 degrees. The cap
    // at 1 keeps a frame longer than 0.2 seconds from overshooting.
    float k = glm::min(1.0f, kHingeRate * Time::Delta());
    t.SetLocalEuler(glm::mix(t.LocalEuler(), euler_angles, k));
    co_await NextFrame();
  }
}

// param is the door state that the pulse is meant for: false asks for opening, true for closing.
// The pulse starts only if the door is still in that state after the wait and no other pulse is
// alive.
Task Fridge::StartDoorTween(bool param) {
  co_await Seconds(kPulseWait);
  if (param != isOpen || (anim && !anim->IsKilled())) co_return;
  glm::vec3 s = GetTransform().LocalScale();
  anim =
      &Scale(GetObject(), {s.x, s.y, kPulseDepth}, 1).SetEase(Ease::InOutBack).SetLoops(-1, LoopKind::Yoyo);
}

void Fridge::KillPulse() {
  if (Tween* t = anim.Get()) t->Kill();
  anim.Reset();
}

void Fridge::OnDraggedCarrot(Object* carrot) {
  if (!carrot) return;
  // More carrots than slots would run past the shelf: such a carrot stays where it was put.
  if (collectedCount < static_cast<int>(CarrotPositions.size()) && CarrotPositions[collectedCount]) {
    const Transform& slot = CarrotPositions[collectedCount]->GetTransform();
    carrot->GetTransform().SetPosition(slot.Position());
    carrot->GetTransform().SetRotation(slot.Rotation());
  }
  // Counts a carrot even when it got no slot, so an empty entry in CarrotPositions is passed over
  // and the next carrot tries the following one.
  ++collectedCount;
}

void Fridge::OnCollectedCarrot() { StartTask(StartDoorTween(true)); }

void Fridge::OnStartSleepState() { ControllEnabled = false; }

// ---- Bucket ----

void InteractiveObject_Bucket::OnStart() {
  _animation = GetComponent<TweenAnimation>();
  Kitchen* kitchen = Kitchen::Instance();
  kitchen->OnEatCarrot.Add(this, &InteractiveObject_Bucket::OnEatCarrot);
  kitchen->OnMoveToTresh.Add(this, &InteractiveObject_Bucket::OnMoveToTresh);
}

void InteractiveObject_Bucket::OnEatCarrot() {
  if (Kitchen::Instance()->_EatenCarrotCount != 0) return;
  // Stopping the earlier hint keeps a single loop running and starts its first wait afresh.
  if (hint_ != 0) StopTask(hint_);
  hint_ = StartTask(Hint());
}

Task InteractiveObject_Bucket::Hint() {
  co_await Seconds(kHintFirstWait);
  for (;;) {
    if (_animation) _animation->Restart();
    co_await Seconds(kHintInterval);
    co_await NextFrame();
  }
}

void InteractiveObject_Bucket::OnMoveToTresh() {
  // Tops are shown in list order. Once the list is used up, a further top still makes the sound
  // and the bounce.
  if (tops_shown_ < Tops.size() && Tops[tops_shown_]) {
    Object* top = Tops[tops_shown_].Get();
    top->SetActive(true);
    if (auto* settle = top->GetComponent<SettleAfterJump>(); settle && thrown_)
      settle->FlyFrom(thrown_->position, thrown_->rotation, thrown_->scale);
  }
  ++tops_shown_;
  // A pose serves one top; kept, it would make the next one fly in from the wrong place.
  thrown_.reset();
  Sound("carrotBucket", kDropVolume);
  if (_ParrentAnimation) _ParrentAnimation->Restart();
  if (Kitchen::Instance()->_EatenCarrotCount == 0 && hint_ != 0) {
    StopTask(hint_);
    hint_ = 0;
  }
}

}  // namespace engine
