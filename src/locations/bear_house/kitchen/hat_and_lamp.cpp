/*
 * Handles the kitchen's last two taps, first the hat and then the lamp. Once the toys are cleared,
 * the hat wakes after a pause, and the end event of its jump lets it take one tap. That tap is
 * reported to the kitchen, whose event sets the lamp glowing and wiggling until it is tapped in
 * turn. The sleep state skips all this: it puts the hat in its final place and shuts the lamp
 * down.
 */
#include "locations/bear_house/kitchen/hat_and_lamp.h"

#include "content/sound/audio_controller.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/move_towards.h"

namespace engine {

namespace {
using Kitchen = SceneManager_GrumokHouse_FirstFlour_Kitchen;
using Hat = InteractiveObject_Cylinder;
using Lamp = InteractiveObject_Lamp_Kitchen;
}  // namespace

void Hat::OnCreate() {
  InteractiveObject::OnCreate();
  _animation = GetComponent<Animator>();
  Kitchen* kitchen = Kitchen::Instance();
  kitchen->OnStartSleepState.Add(this, &Hat::OnStartSleepState);
  kitchen->OnAllToysCleared.Add(this, &Hat::OnAllToysCleared);
}

void Hat::OnDestroy() {
  StopAllTasks();
  InteractiveObject::OnDestroy();
}

void Hat::OnAllToysCleared() { StartTask(Wake()); }

Task Hat::Wake() {
  co_await Seconds(kWakeDelay);
  if (_animation) _animation->Play("MagicJump");
  AudioController::PlaySound("magic_hat", StreamGroup::FX, 1, false);
  co_await MoveToPos(kSpeed);
}

Task Hat::MoveToPos(float speed) {
  for (;;) {
    Object* mover = GetObject().Parent();
    if (!mover || !TargetTransform) co_return;
    Transform& t = mover->GetTransform();
    const Transform& goal = TargetTransform->GetTransform();
    // Position alone decides the arrival. The scale changes in the same loop at its own faster
    // rate, so over 2 units of way, about 2 seconds, it can change by up to 16.
    if (Approximately(t.Position(), goal.Position())) co_return;
    float dt = Time::Delta();
    t.SetPosition(MoveTowards(t.Position(), goal.Position(), speed * dt));
    t.SetLocalScale(MoveTowards(t.LocalScale(), goal.LocalScale(), kScaleRate * dt));
    co_await NextFrame();
  }
}

void Hat::OnPointerDown(PointerEventData&) {
  if (!readyToClick) return;
  // Cleared at once, so that a second tap cannot report the hat again.
  readyToClick = false;
  Kitchen::Instance()->CylinderClick();
  if (_animation) _animation->Play("Jump");
  StopAllTasks();
  // Resets the hat's own scale; the one MoveToPos changes belongs to the parent.
  GetTransform().SetLocalScale(glm::vec3(1));
}

void Hat::OnStartSleepState() {
  if (_animation) _animation->Play("Sleep_Loop");
  Object* mover = GetObject().Parent();
  if (!mover || !TargetTransform) return;
  mover->GetTransform().SetPosition(TargetTransform->GetTransform().Position());
  mover->GetTransform().SetLocalScale(TargetTransform->GetTransform().LocalScale());
}

void Lamp::OnCreate() {
  InteractiveObject::OnCreate();
  if (Kitchen* kitchen = Kitchen::Instance()) {
    kitchen->OnCylinderClick.Add(this, &Lamp::OnCylinderClick);
    kitchen->OnStartSleepState.Add(this, &Lamp::OnStartSleepState);
  }
}

void Lamp::OnDestroy() {
  StopAllTasks();
  InteractiveObject::OnDestroy();
}

void Lamp::OnCylinderClick() {
  StartTask(StartAnim());
  if (Hightlighting) Hightlighting->StartTween();
}

Task Lamp::StartAnim() {
  for (;;) {
    co_await Seconds(kHintInterval);
    if (TweenAnimation* wiggle = GetComponent<TweenAnimation>()) wiggle->Restart();
  }
}

void Lamp::LightOff() {
  if (Hightlighting && Hightlighting->Light) Hightlighting->Light->GetObject().SetActive(false);
}

void Lamp::OnPointerDown(PointerEventData&) {
  Kitchen* kitchen = Kitchen::Instance();
  // Until the hat has been tapped, the lamp ignores taps and stays enabled for later.
  if (!kitchen || !kitchen->IsCylinderClicked()) return;
  SetEnabled(false);
  LightOff();
  // Ends the endless wiggle loop of StartAnim before the kitchen hears of the tap.
  StopAllTasks();
  kitchen->LampClick();
}

void Lamp::OnStartSleepState() {
  StopAllTasks();
  SetEnabled(false);
  LightOff();
}

}  // namespace engine
