#include "game/hints/tutorial_primitive.h"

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
  tween.OnUpdate([this] { StartCallbacks(update_); });
  tween.OnStepComplete([this] { StartCallbacks(step_); });
  tween.OnComplete([this] {
    tween_.Reset();
    StartCallbacks(complete_);
  });
}

void TutorialPrimitiveBase::StartCallbacks(const std::vector<Callback>& list) {
  // A callback may add to the list it is called from, or end the step that owns it.
  const std::vector<Callback> copy = list;
  for (const auto& call : copy) call();
}

}  // namespace engine::tutorials
