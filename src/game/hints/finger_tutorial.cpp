/*
 * Plays a list of steps on one pooled finger, chained by their completion callbacks. PlayStep
 * plays a step, or completes it at once when its place sleeps; the last step of several leads to
 * AddLoop, which begins another pass or goes to Finish. TakeFinger and ReleaseFinger change
 * finger_ and the steps' own pointers together, so the two agree.
 */
#include "game/hints/finger_tutorial.h"

#include "game/hints/finger.h"
#include "game/hints/finger_manager.h"

namespace engine::tutorials {

FingerTutorial::FingerTutorial(Step step) : FingerTutorial(std::vector<Step>{std::move(step)}) {}

FingerTutorial::FingerTutorial(std::vector<Step> steps)
    : steps_(std::move(steps)), self_(std::make_shared<FingerTutorial*>(this)) {
  std::erase(steps_, nullptr);
  if (steps_.empty()) return;
  TakeFinger();
  std::weak_ptr<FingerTutorial*> self = self_;
  auto link = [self](void (FingerTutorial::*then)()) {
    return [self, then] {
      if (auto alive = self.lock()) ((**alive).*then)();
    };
  };
  if (steps_.size() == 1) {
    steps_[0]->AddComplete(link(&FingerTutorial::Stop));
    return;
  }
  for (size_t i = 0; i + 1 < steps_.size(); ++i)
    steps_[i]->AddComplete([self, i] {
      if (auto alive = self.lock()) (**alive).PlayStep(i + 1);
    });
  steps_.back()->AddComplete(link(&FingerTutorial::AddLoop));
}

FingerTutorial::~FingerTutorial() {
  // Dropped before Stop, so a completion callback run while the steps are killed can no longer
  // reach the tutorial being destroyed.
  self_.reset();
  if (!steps_.empty()) Stop();
}

void FingerTutorial::TakeFinger() {
  finger_ = FingerManager::GetAvaliableFinger();
  for (auto& step : steps_) step->SetFinger(finger_.Get());
}

void FingerTutorial::ReleaseFinger() {
  if (finger_) finger_->Release();
  // Clearing the reference lets this run twice: by then the finger may belong to another tutorial,
  // and a second Release would hide it there.
  finger_.Reset();
  for (auto& step : steps_) step->SetFinger(nullptr);
}

void FingerTutorial::PlayStep(size_t index) {
  active_ = index;
  TutorialPrimitiveBase& step = *steps_[index];
  if (!step.Sleeps()) {
    skipped_ = 0;
    step.Play();
    return;
  }
  // A step whose place sleeps is passed over; when every step sleeps the tutorial stops rather
  // than leave the finger standing.
  if (++skipped_ > steps_.size()) {
    skipped_ = 0;
    Stop();
    return;
  }
  step.Complete();
}

void FingerTutorial::Play() {
  if (steps_.empty()) return;
  // Killed before PlayStep changes active_, or a later step still running would go on beside the
  // first one.
  steps_[active_]->Kill();
  if (!finger_) TakeFinger();
  if (finger_) finger_->Resume();
  is_playing_ = true;
  PlayStep(0);
}

void FingerTutorial::AddLoop() {
  // With loops_ at 3 the passes leave 2, 1 and 0, so the third goes to Finish.
  --loops_;
  if (loops_ >= 1) {
    PlayStep(0);
    return;
  }
  steps_[active_]->Kill();
  Finish();
}

void FingerTutorial::Finish() {
  ReleaseFinger();
  // Copied so that a callback which adds another one does not upset the loop. The finger is
  // already back in the pool, so a callback can start a tutorial that takes it.
  const std::vector<Callback> callbacks = on_complete_;
  for (const auto& call : callbacks) call();
  is_playing_ = false;
}

void FingerTutorial::Stop() {
  for (auto& step : steps_) step->Kill();
  ReleaseFinger();
  is_playing_ = false;
}

void FingerTutorial::NextStep() {
  if (steps_.empty()) return;
  steps_[active_]->Complete();
}

void FingerTutorial::Pause() {
  if (steps_.empty()) return;
  steps_[active_]->Pause();
  if (finger_) finger_->Pause();
  is_playing_ = false;
}

void FingerTutorial::Show() {
  // After Stop no finger is held, so this does nothing until Play takes one.
  if (steps_.empty() || !finger_) return;
  finger_->Show();
  is_playing_ = true;
  PlayStep(active_);
}

void FingerTutorial::Hide() {
  if (steps_.empty()) return;
  if (finger_) finger_->Hide();
  steps_[active_]->Kill();
  is_playing_ = false;
}

FingerTutorial& FingerTutorial::OnComplete(Callback callback) {
  on_complete_.push_back(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback callback) {
  for (auto& step : steps_) step->AddUpdate(callback);
  return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(Callback) { return *this; }

FingerTutorial& FingerTutorial::SetLoops(int loops) {
  loops_ = loops;
  return *this;
}

}  // namespace engine::tutorials
