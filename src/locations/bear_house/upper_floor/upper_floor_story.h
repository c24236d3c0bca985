#pragma once
#include <optional>

#include <glm/vec3.hpp>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/game_scene_manager.h"
#include "game/scene/fade_camera_sprite.h"

namespace engine {

// The bear's upper floor before sleep. The story runs across several loads of this scene: the
// girl draws, the camera looks over the room and the game opens the connect-the-dots picture of
// the current step; each finished picture raises the step and comes back here. After the last
// picture the girl sits on her bed, the child makes her jump on it, a thunderstorm scares her,
// the light goes out and she runs downstairs, where the ground floor's bedtime episode follows.
// The script rides on the camera rig, whose clips ("Overview", "ReactionFlash", "PirtaRun") call
// its event methods; the girl and the bed call its steps and hear its one event through Instance.
class SceneManager_GrumokHouse_SecondFlour_BeforeSleep : public GameSceneManager {
 public:
  using EventDelegate = Event<>;

  static constexpr float kStartDelay = 0.02f;
  static constexpr float kRainVolume = 0.1f;
  static constexpr float kClearSpeed = 1;
  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kDrawDelay = 0.01f;
  static constexpr float kBedLineDelay = 0.5f;
  static constexpr float kLaughDelay = 0.7f;
  static constexpr float kFlickerPeriod = 0.1f;
  // The bed visit's fixed places: the girl's parent (local) and the bed's parent (world).
  static constexpr glm::vec3 kGirlOnBed{-0.223f, 0.51f, -1.36f};
  static constexpr glm::vec3 kBedPlace{-1.962f, 0.962f, -2.165f};

  EventDelegate OnPirtaClickDone;

  // The script of the loaded upper floor; null once its scene is gone.
  static SceneManager_GrumokHouse_SecondFlour_BeforeSleep* Instance();

  // The picture game's report that a picture is complete: the hand-over step becomes the one read
  // at the last start of this scene plus one. It touches no object, so it works while a picture
  // scene is loaded and this scene is not.
  static void SetNextPictureStep();

  int _AllPicturesCount = 3;
  int _AllPirtaClicks = 3;
  Ref<Object> Lightning;
  Ref<Object> Lightning2;
  Ref<Object> MainLight;
  Ref<Object> LightingLight;
  Ref<Object> LightningAnim;
  Ref<Animator> PirtaAnimation;
  Ref<Animator> BedAnimation;
  Ref<Object> Pencil;
  Ref<FadeCameraSprite> Fade;

  int _currentPicturesDone = 0;
  int _currentPirtaClick = 0;

  // Steps, called by the girl.
  void SetNextPirtaClick();
  void CheckJumpCount();
  void CameraFlashReaction();
  void StartLightning();
  void TurnOffMainLight();
  void EndLight();
  void EndPirtaRun();

  // Events of the camera rig's clips.
  void OnCameraGoFadeAnimEvent();
  void OnEndAnimationAnimEvent();

  void StartSmeh(float delay);
  void StopSmeh();

  const PlayingSound& Laugh() const { return smeh; }
  bool LaughPending() const { return smeh_looper != 0; }

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using S = SceneManager_GrumokHouse_SecondFlour_BeforeSleep;
    d.Field("_AllPicturesCount", &S::_AllPicturesCount);
    d.Field("_AllPirtaClicks", &S::_AllPirtaClicks);
    d.Field("Lightning", &S::Lightning);
    d.Field("Lightning2", &S::Lightning2);
    d.Field("MainLight", &S::MainLight);
    d.Field("LightingLight", &S::LightingLight);
    d.Field("LightningAnim", &S::LightningAnim);
    d.Field("PirtaAnimation", &S::PirtaAnimation);
    d.Field("BedAnimation", &S::BedAnimation);
    d.Field("Pencil", &S::Pencil);
    d.Field("Fade", &S::Fade);
    d.Method("OnCameraGoFadeAnimEvent", &S::OnCameraGoFadeAnimEvent);
    d.Method("OnEndAnimationAnimEvent", &S::OnEndAnimationAnimEvent);
    d.Method("StartSmeh", &S::StartSmeh);
  }

 protected:
  void AwakeInit() override;

 private:
  Task StartStory();
  Task StartDrawing();
  Task FlickLight();
  Task _StartSmeh(float delay);
  void PlayOwn(const char* state);

  PlayingSound smeh;
  PlayingSound one_shot;
  TaskScheduler::TaskId smeh_looper = 0;
};

}  // namespace engine
