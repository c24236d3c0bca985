#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/point_light_component.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"
#include "game/input/clickable_component.h"

namespace engine {

// The squirrels' lamp, a glowing toadstool on the shelf. Once the photographs are clean it sways
// now and then; a tap puts it out when the story allows, and that ends the evening.
class InteractiveObject_SquirrelsLamp : public Component {
 public:
  static constexpr float kRemindFrom = 5;  // seconds, any real number between
  static constexpr float kRemindTo = 10;

  Ref<Object> MLight;
  Ref<TweenAnimation> anim;
  bool ControllEnabled = false;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("MLight", &InteractiveObject_SquirrelsLamp::MLight);
    d.Field("anim", &InteractiveObject_SquirrelsLamp::anim);
    d.Field("ControllEnabled", &InteractiveObject_SquirrelsLamp::ControllEnabled);
  }

 private:
  void OnControlStateUpdated(bool enabled) { ControllEnabled = enabled; }
  void OnAllPhotoCleared();
  void OnStartSleepState();
  void OnPointerDown(PointerEventData& e);
  void PutOut();
  Task Remind();

  Ref<ClickableComponent> _clickableComponent;
};

// The toadstool's answer to every touch, whether or not the story lets it go out yet: its light
// swells warmer and its halo grows at once, then both ease back, and warm sparks fly up. It only
// shows.
class LampGlowPulse : public Component {
 public:
  Ref<PointLightSource> Light;
  Ref<Object> Halo;
  Ref<ParticleEmitter> Sparks;          // a burst of warm sparks at each touch
  static constexpr float kRise = 0.2f;  // seconds to the pulse's height

  float Boost = 1.5f;     // share of the light added at the pulse's height
  float Duration = 2.5f;  // seconds

  bool Pulsing() const { return pulsing_; }
  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Light", &LampGlowPulse::Light);
    d.Field("Halo", &LampGlowPulse::Halo);
    d.Field("Sparks", &LampGlowPulse::Sparks);
    d.Field("Boost", &LampGlowPulse::Boost);
    d.Field("Duration", &LampGlowPulse::Duration);
  }

 private:
  void OnPointerDown(PointerEventData& e);
  void Set(float swell);
  Task Pulse();

  Ref<ClickableComponent> click_;
  float intensity_ = 1;
  glm::vec3 halo_scale_{1};
  bool pulsing_ = false;
};

// The tear-off calendar on the wall, a pastime beside the story: each tap tears a page that
// flutters down; after the last page the whole calendar drops. A page's picture is its colour.
class InteractiveObject_Calendar : public Component {
 public:
  static constexpr float kDebounce = 0.8f;  // seconds between accepted taps
  static constexpr float kNextPage = 0.8f;  // before the next loose page lies on top
  static constexpr float kFallDelay = 1;    // from the last page to the fall
  static constexpr float kDropSoundDelay = 1;
  static constexpr float kTearPause = 0.3f;  // before each of the two tearing sounds

  bool ControllEnabled = false;
  Ref<MeshRenderer> CalendarRenderer;  // the page under the loose one
  std::vector<Color> PagesTextures;    // a colour a page, by pages torn
  Ref<Object> PageSpawnPoint;
  Ref<Object> PagePrefab;  // a loose page: a state machine with "Fall", a renderer below it
  Ref<Animator> Shadow;
  int TouchCountForSuccess = 3;
  std::string CalendarDropdown = "Calendar_dropdown";

  int TornPages() const { return _tapAmmount; }
  Object* CurrentPage() const { return _currentPage.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnEndFalling() {}

  template <class D>
  static void Describe(D& d) {
    using C = InteractiveObject_Calendar;
    d.Field("ControllEnabled", &C::ControllEnabled);
    d.Field("CalendarRenderer", &C::CalendarRenderer);
    d.Field("PagesTextures", &C::PagesTextures);
    d.Field("PageSpawnPoint", &C::PageSpawnPoint);
    d.Field("PagePrefab", &C::PagePrefab);
    d.Field("Shadow", &C::Shadow);
    d.Field("TouchCountForSuccess", &C::TouchCountForSuccess);
    d.Field("CalendarDropdown", &C::CalendarDropdown);
    d.Method("OnEndFalling", &C::OnEndFalling);
  }

 private:
  void OnPointerDown(PointerEventData& e);
  void StartInteract();
  void SpawnPage();
  void ShowOnCalendar(int page);
  Color Page(int page) const;
  Task Debounce();
  Task NextPageLater();
  Task FallLater();

  bool _canIntsPages = true;
  int _tapAmmount = 0;
  Ref<ClickableComponent> _clickableComponent;
  Ref<Object> _currentPage;
};

}  // namespace engine
