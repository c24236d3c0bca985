#include "game/progress/game_settings_custom.h"

#include <array>
#include <utility>

#include "engine/application.h"
#include "engine/engine.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/next_frame_call.h"
#include "game/progress/scene_id.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace engine {

namespace {

constexpr const char* kSkillKey = "skill";
constexpr const char* kTutorialStepKey = "TutorialStep";
constexpr const char* kCompletedLevelsKey = "CompletedLevels";
constexpr int64_t kMillisPerSecond = 1000;

// Completions after which the rate-me offer may show.
constexpr int kRateMeAfterFirst = 3;
constexpr int kRateMeAfterSecond = 7;

// Only these scenes count a completion; the three episodes of the bear's ground floor share one key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCountedScenes = {{
    {"SceneLocationUAZSalon", "UAZ_Salon"},
    {"SceneLocationUAZBody", "UAZ_Body"},
    {"SceneLocationSquirrelHollow", "Squirrel_Hollow"},
    {"SceneLocationGrumokHouseFirstFlour", "GrumokHouse_Kitchen"},
}};

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

}  // namespace

struct GameSettingsCustom::State {
  std::map<std::string, int32_t, std::less<>> open_scene;
  Skill skill = Skill::Easy;
  int completed_levels = 0;
  int tutorial_step = 0;
  int32_t blocked_time = kBlockedTime;
};

GameSettingsCustom::State& GameSettingsCustom::Get() {
  static State state;
  static bool loaded = false;
  static const bool registered = (AddProcessReset([] {
                                    state = State{};
                                    loaded = false;
                                  }),
                                  true);
  (void)registered;
  if (!loaded) {
    loaded = true;
    UpdateSettings();
  }
  return state;
}

void GameSettingsCustom::UpdateSettings() {
  State& s = Get();
  platform::SettingsStore& store = Store();
  store.SetInt(kTutorialStepKey, 0);
  s.tutorial_step = store.GetInt(kTutorialStepKey, 0);
  s.completed_levels = store.GetInt(kCompletedLevelsKey, 0);
  for (const auto& [name, member] : EnumNames<audio::Scene>::kNames)
    s.open_scene[name] = store.GetInt(name, 0);
}

Skill GameSettingsCustom::GetSkill() { return Get().skill; }

void GameSettingsCustom::SetSkill(Skill value) {
  Get().skill = value;
  Store().SetInt(kSkillKey, static_cast<int>(value));
  SaveSettings();
}

int GameSettingsCustom::GetCurrentTutorialStep() { return Get().tutorial_step; }

void GameSettingsCustom::SetNextTutorialStep() {
  State& s = Get();
  ++s.tutorial_step;
  Store().SetInt(kTutorialStepKey, s.tutorial_step);
  SaveSettings();
}

int GameSettingsCustom::CompletedLevels() { return Get().completed_levels; }

int32_t GameSettingsCustom::BlockedTime() { return Get().blocked_time; }

int32_t GameSettingsCustom::LockStamp(std::string_view scene_key) {
  const State& s = Get();
  auto it = s.open_scene.find(scene_key);
  return it == s.open_scene.end() ? 0 : it->second;
}

std::string GameSettingsCustom::GetCurrentSceneName() {
  const std::string active = SceneLoaderBase::GetCurrentSceneName();
  for (const auto& [scene, key] : kCountedScenes)
    if (active == scene) return std::string(key);
  return {};
}

void GameSettingsCustom::SetLevelComplete() {
  State& s = Get();
  const std::string key = GetCurrentSceneName();
  auto it = s.open_scene.find(key);
  if (it == s.open_scene.end()) return;
  platform::SettingsStore& store = Store();
  ++s.completed_levels;
  store.SetInt(kCompletedLevelsKey, s.completed_levels);
  if (s.completed_levels == kRateMeAfterFirst || s.completed_levels == kRateMeAfterSecond)
    BufferManager::SetVar(BufferManagerVars::ShowRateMe, true);
  it->second = static_cast<int32_t>(Application::GetPlatform().GetClock().UnixMillis() / kMillisPerSecond);
  store.SetInt(key, it->second);
  SaveSettings();
}

void GameSettingsCustom::SaveSettings() { NextFrameCall::SavePrefs(); }

}  // namespace engine
