#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/progress/skill.h"

namespace engine {

// The player's choice and progress, shared by the menu, the map and the story scripts: the skill,
// the map tutorial's step, the count of completed locations and one lock stamp (seconds since
// 1970 UTC, 0 none) per location, all kept in the stored settings. Loads on first use.
class GameSettingsCustom {
 public:
  static constexpr int32_t kBlockedTime = 1200;  // seconds a stamped location sleeps on the map

  // Reloads from the stored settings; the tutorial step starts again from 0 at every load.
  static void UpdateSettings();

  static Skill GetSkill();
  // Stored under "skill" and saved; the stored value is never read back.
  static void SetSkill(Skill value);

  static int GetCurrentTutorialStep();
  static void SetNextTutorialStep();

  static int CompletedLevels();
  static int32_t BlockedTime();
  // The location's lock stamp; 0 when it has none.
  static int32_t LockStamp(std::string_view scene_key);

  // The lock-stamp key of the active scene, or empty outside the counted locations.
  static std::string GetCurrentSceneName();
  // Counts the active location's completion and stamps it with the device's current time.
  static void SetLevelComplete();
  static void SaveSettings();

 private:
  struct State;
  static State& Get();
};

}  // namespace engine
