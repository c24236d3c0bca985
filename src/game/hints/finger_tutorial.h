#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "game/hints/tutorial_primitive.h"

namespace engine::tutorials {

class Finger;

// Steps played one after another on one finger from the pool, the whole list repeated `loops`
// times. A one-step tutorial stops when its step completes. A step whose place sleeps is passed
// over, and a tutorial whose every step sleeps stops. Each play holds a finger of its own:
// stopping gives it back once, and a later play takes one anew.
class FingerTutorial {
 public:
  using Callback = std::function<void()>;
  using Step = std::shared_ptr<TutorialPrimitiveBase>;

  explicit FingerTutorial(Step step);
  explicit FingerTutorial(std::vector<Step> steps);
  ~FingerTutorial();
  FingerTutorial(const FingerTutorial&) = delete;
  FingerTutorial& operator=(const FingerTutorial&) = delete;

  void Play();
  // Kills every step and gives the finger back; no completion callback runs.
  void Stop();
  // Completes the active step, which moves the tutorial on.
  void NextStep();
  void Pause();
  void Show();
  void Hide();
  bool IsPlaying() const { return is_playing_; }
  Finger* GetFinger() const { return finger_.Get(); }

  FingerTutorial& OnComplete(Callback callback);
  // Added to every step's update list.
  FingerTutorial& OnUpdate(Callback callback);
  // Accepted and not used.
  FingerTutorial& OnStepComplete(Callback callback);
  // Passes through the list; fewer than one plays one.
  FingerTutorial& SetLoops(int loops);

 private:
  void TakeFinger();
  void ReleaseFinger();
  void PlayStep(size_t index);
  void AddLoop();
  void Finish();

  std::vector<Callback> on_complete_;
  int loops_ = 1;
  Ref<Finger> finger_;
  size_t active_ = 0;
  size_t skipped_ = 0;  // sleeping steps passed over in a row
  bool is_playing_ = false;
  std::vector<Step> steps_;
  // Read by the steps' links, which may outlive the tutorial when a step is shared.
  std::shared_ptr<FingerTutorial*> self_;
};

}  // namespace engine::tutorials
