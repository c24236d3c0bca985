#pragma once
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "game/core/game_scene_manager.h"

namespace engine {

// The goat yard behind the little girl's house. The child taps an apple on the tree, the goat eats
// it and leaves the core, which the child drags into the small bucket; after five cores the tree
// gives four servings of leaves, one a tap; then a tap on the big water bucket sends the goat to
// drink. The script keeps the counts, moves the camera and reminds the child what comes next; its
// props and the goat call its steps and hear its events through Instance. It has no ending of its
// own: the child leaves by the back key. The goat run in the same scene hears two of its events.
class SceneManager_PirtaHome_Goat : public GameSceneManager {
 public:
  using VoidDelegate = Event<>;

  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kBucketRemindDelay = 2;      // seconds after the core appears
  static constexpr float kBucketRemindInterval = 10;  // between repeats of the bucket line
  static constexpr float kAppleRemindDelay = 2;       // after a core, or a leaf serving
  static constexpr float kAppleRemindInterval = 5;    // between the lines of the apple prompts
  static constexpr float kBigBucketWait = 1;
  static constexpr float kBucketDropVolume = 0.7f;
  static constexpr int kApplesToCollect = 5;
  static constexpr int kLeafServings = 4;

  VoidDelegate OnAppleClick;
  VoidDelegate OnAppleEndFalling;
  VoidDelegate OnEndEatingApple;
  VoidDelegate OnPutToBucket;
  VoidDelegate OnCollectedAllApples;
  VoidDelegate OnTreeClick;
  VoidDelegate OnCollectedAllLeaves;
  VoidDelegate OnBigBucketClick;
  VoidDelegate OnStopRunner;
  VoidDelegate OnRestartRunner;

  Ref<TweenAnimation> BucketTween;  // shakes the small bucket when a core drops in
  Ref<Animator> CameraAnimator;     // camera states: "toBucket", "toApples", "toTree", "toWater"
  Ref<Object> UsedApple;            // the one core, shown after each eaten apple

  int collectedApples = 0;
  int collectedLeaves = 0;
  bool canClickTree = false;

  // The goat yard of the loaded scene; null once it is destroyed.
  static SceneManager_PirtaHome_Goat* Instance();

  // Steps, called by the props and the goat.
  void AppleClick();
  void EndAppleFalling();
  void EndEatingApple();
  void PutToBucket();
  void TreeClick();
  void EndLeaves();
  void ClickBigBucket();
  // Called by the goat run.
  void StopRunner();
  void RestartRunner();

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using G = SceneManager_PirtaHome_Goat;
    d.Field("BucketTween", &G::BucketTween);
    d.Field("CameraAnimator", &G::CameraAnimator);
    d.Field("UsedApple", &G::UsedApple);
  }

 protected:
  void AwakeInit() override;

 private:
  // Goes to a camera station; the camera's state machine glides there.
  void Camera(const char* station);
  void StopReminders() { StopAllTasks(); }
  Task RemindMoveToBucket();
  Task RemindClickApple(float offset);
  Task RemindClickOnBigBucket();
};

}  // namespace engine
