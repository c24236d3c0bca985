#include "game/hints/tutorial_primitive.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/hints/finger.h"

namespace engine::tutorials {

TutorialPrimitiveBase::~TutorialPrimitiveBase() {
  if (tween_) tween_->Kill();
}

void TutorialPrimitiveBase::Play() {
  if (!finger_) return;
  finger_->Show();
  DefineAnimation();
  CreateTweens();
}

void TutorialPrimitiveBase::Kill() {
  if (tween_ && !tween_->IsKilled()) tween_->Kill();
  tween_.Reset();
}

void TutorialPrimitiveBase::Complete() {
  Kill();
  StartCallbacks(complete_);
}

void TutorialPrimitiveBase::Pause() {
  if (finger_) finger_->Pause();
}

void TutorialPrimitiveBase::SetFinger(Finger* finger) { finger_ = finger; }

void TutorialPrimitiveBase::tParams(Tween& tween) {
  tween.SetLoops(loops_, loop_type_).SetEase(ease_).SetRealTime(unscaled_time_).SetDelay(delay_);
  tween.OnStart([this] { StartCallbacks(start_); });
  tween.OnUpdate([this] {
    // A place that falls asleep mid-step ends the step, so the tutorial moves on.
    if (Sleeps()) {
      Complete();
      return;
    }
    StartCallbacks(update_);
  });
  tween.OnStepComplete([this] { StartCallbacks(step_); });
  tween.OnComplete([this] {
    tween_.Reset();
    StartCallbacks(complete_);
  });
}

bool TutorialPrimitiveBase::Sleeps() const {
  if (!place_.IsSet()) return false;
  const Object* place = place_.Get();
  return !place || place->IsDestroying() || !place->ActiveInHierarchy();
}

void TutorialPrimitiveBase::SetPlace(const Object& place) { place_ = const_cast<Object*>(&place); }

void TutorialPrimitiveBase::Follow(Object* parent) {
  if (!parent) return;
  if (!place_.IsSet()) SetPlace(*parent);
  Ref<Object> target = parent;
  AddUpdate([this, target] {
    if (target && finger_) finger_->GetObject().GetTransform().SetPosition(target->GetTransform().Position());
  });
}

void TutorialPrimitiveBase::StartCycles(glm::vec3 at, float seconds) {
  Kill();
  Object& hand = finger_->GetObject();
  hand.GetTransform().SetPosition(at);
  // The value is unused: each cycle lasts one pass of the clip.
  auto& tween = Tweens::Get().To<float>(
      &hand, [] { return 0.0f; }, [](float) {}, 1.0f, seconds);
  tween.From(0);
  tParams(tween);
  tween_ = &tween;
}

void TutorialPrimitiveBase::StartCallbacks(const std::vector<Callback>& list) {
  // A callback may add to the list it is called from, or end the step that owns it.
  const std::vector<Callback> copy = list;
  for (const auto& call : copy) call();
}

}  // namespace engine::tutorials
