/*
 * Gives the map's figures components whose Describe() registers event handlers under their names.
 * Only OnJumpAnimEvent() does any work; the other handlers are empty, but being registered they
 * can still be found by name. The classes share no state.
 */
#pragma once
#include "engine/scene/component.h"

namespace engine {

// The girl jumping on her bed on the map: every fourth jump sounds, with a laugh.
class GameCharacter_PirtaMap : public Component {
 public:
  static constexpr const char* kJumpSound = "bedJump";
  static constexpr const char* kLaugh = "SMEH_01";

  // Not registered in Describe(), so it starts from 0 with each new component. Steps of 0.5 are
  // exact in a float, which lets the handler compare the remainder with 0.
  float counter = 0;  // half the jump events so far

  void OnStartJumpAnimEvent() {}
  void OnJumpAnimEvent();
  void OnEndJumpAnimEvent() {}

  template <class D>
  static void Describe(D& d) {
    // The name is a separate string: renaming the method alone leaves the registered name as it
    // was.
    d.Method("OnStartJumpAnimEvent", &GameCharacter_PirtaMap::OnStartJumpAnimEvent);
    d.Method("OnJumpAnimEvent", &GameCharacter_PirtaMap::OnJumpAnimEvent);
    d.Method("OnEndJumpAnimEvent", &GameCharacter_PirtaMap::OnEndJumpAnimEvent);
  }
};

// The other map figures only receive their clips' events.
class GameCharacter_TovelinaMap : public Component {
 public:
  void OnStartIdleAnimEvent() {}
  template <class D>
  static void Describe(D& d) {
    d.Method("OnStartIdleAnimEvent", &GameCharacter_TovelinaMap::OnStartIdleAnimEvent);
  }
};

class GameCharacter_WolfMap : public Component {
 public:
  void StartPointEvent() {}
  void PointEvent() {}
  void EndPointEvent() {}
  template <class D>
  static void Describe(D& d) {
    d.Method("StartPointEvent", &GameCharacter_WolfMap::StartPointEvent);
    d.Method("PointEvent", &GameCharacter_WolfMap::PointEvent);
    d.Method("EndPointEvent", &GameCharacter_WolfMap::EndPointEvent);
  }
};

class GameCharacter_ZaecMap : public Component {
 public:
  void OnSterAnimationEvent() {}
  template <class D>
  static void Describe(D& d) {
    d.Method("OnSterAnimationEvent", &GameCharacter_ZaecMap::OnSterAnimationEvent);
  }
};

// Derives from Component and not from GameLocation_Base, so unlike the map's location buttons it
// has no tap handling or awake state.
class GameLocation_Bear : public Component {
 public:
  void OnCubokIdleStartAnimEvent() {}
  void OnEndCubokIdleAnimEvent() {}
  template <class D>
  static void Describe(D& d) {
    d.Method("OnCubokIdleStartAnimEvent", &GameLocation_Bear::OnCubokIdleStartAnimEvent);
    d.Method("OnEndCubokIdleAnimEvent", &GameLocation_Bear::OnEndCubokIdleAnimEvent);
  }
};

}  // namespace engine
