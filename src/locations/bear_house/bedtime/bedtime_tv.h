#pragma once
#include <array>
#include <string>
#include <vector>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"

namespace engine {

// The bedtime television's screen: the halo round the set and the light of the screen, which
// flicker softly while it is on, and one simple picture for each channel.
class BedtimeTvLights : public Component {
 public:
  static constexpr float kFlickerRate = 2.2f;  // gentle changes a second, far under a flash

  Ref<PointLightSource> Halo;
  Ref<PointLightSource> ScreenLight;
  float HaloIntensity = 1;
  float ScreenIntensity = 1.4f;
  std::vector<Ref<Object>> Channels;  // a picture each, shown while on
  Ref<Object> DarkScreen;             // shown while off

  bool isOn() const { return on_; }
  void SetOn(int channel);
  // Lights to 0 and the screen dark.
  void TurnOffTvLight();

  void OnStart() override;
  void OnUpdate() override;

  template <class D>
  static void Describe(D& d) {
    using L = BedtimeTvLights;
    d.Field("Halo", &L::Halo);
    d.Field("ScreenLight", &L::ScreenLight);
    d.Field("HaloIntensity", &L::HaloIntensity);
    d.Field("ScreenIntensity", &L::ScreenIntensity);
    d.Field("Channels", &L::Channels);
    d.Field("DarkScreen", &L::DarkScreen);
  }

 private:
  void Show(int channel);

  bool on_ = false;
  float phase_ = 0;
};

// The television at bedtime: the bear turns it on, each accepted tap changes the channel with a
// short dark flick, and the fourth turns it off. It pulses as a hint while it waits.
class InteractiveObject_TV_Sleep : public Component, public PointerDownHandler {
 public:
  static constexpr float kMusicVolume = 0.4f;
  static constexpr float kFlickDark = 0.2f;
  static constexpr float kFlickLit = 0.8f;
  static constexpr float kFlickClick = 0.3f;
  static constexpr float kHintFirst = 10;
  static constexpr float kHintEvery = 12;
  static constexpr float kRestingScale = 1.7f;

  std::array<std::string, 4> channelsMusics{"trek4", "TapeRecorder_2", "TapeRecorder_4", "trek2"};

  int Clicks() const { return _curCliks; }
  const PlayingSound& Music() const { return _musicItem; }

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D&) {}

 private:
  void OnReadyTurnOnTv();
  void OnTvClicked();
  void OnTurnOnTv();
  void OnTurnOffTv();
  void PlayChannelMusic(int index);
  Task FlickTv();
  Task TvHelper();

  Ref<TweenAnimation> helpAnim;
  Ref<BedtimeTvLights> lights_;
  PlayingSound _musicItem;
  int _curCliks = 0;
};

// The remote in the girl's hand: it clicks at each channel change and rests after the third.
class InteractiveObject_Pult : public Component {
 public:
  void OnCreate() override;
  void OnSwitchAnimEvent();

  template <class D>
  static void Describe(D& d) {
    d.Method("OnSwitchAnimEvent", &InteractiveObject_Pult::OnSwitchAnimEvent);
  }

 private:
  void OnTvClicked();
  void OnStartSleepState();

  Ref<Animator> animator;
};

}  // namespace engine
