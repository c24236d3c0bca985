#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/render/mesh_renderer.h"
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
