#pragma once
#include "engine/core/ref.h"
#include "game/map/game_location_base.h"

namespace engine {

class GameLocation_BaseWindow;

// The map's way back to the main menu: always awake, never a tutorial target.
class GameLocation_MainMenu : public GameLocation_Base {
 public:
  void OnStart() override { isEnabled = true; }
};

// The dog in the girl's yard: asleep it stays on the map, lies asleep and says so when tapped.
class GameLocation_PirtaHome_Dog : public GameLocation_Base {
 public:
  static constexpr const char* kSleepState = "Sleep";
  static constexpr const char* kAsleepLine = "m-10";

  bool isClickable = true;

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    GameLocation_Base::Describe(d);
    d.Field("isClickable", &GameLocation_PirtaHome_Dog::isClickable);
  }

 protected:
  void OnCliked() override;
};

// A home that opens a window of story circles; it is always awake and shows no finger.
class GameLocation_PirtaHome_Location : public GameLocation_Base {
 public:
  Ref<GameLocation_BaseWindow> LocationWindow;

  void OnStart() override;

  template <class D>
  static void Describe(D& d) {
    GameLocation_Base::Describe(d);
    d.Field("LocationWindow", &GameLocation_PirtaHome_Location::LocationWindow);
  }

 protected:
  void OnCliked() override;
};

// One of the van's two doors; the wolf stays out unless both van stories were played lately.
class GameLocation_UAZ : public GameLocation_Base {
 public:
  void OnStart() override;
};

class GameLocation_SquirrelHollow : public GameLocation_Base {};
class GameLocation_RabbitHollow : public GameLocation_Base {};

}  // namespace engine
