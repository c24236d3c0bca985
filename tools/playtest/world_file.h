#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/device.h"
#include "platform/simulated/simulated_web.h"
#include "platform/simulated/tester_world.h"

namespace platform {
class SimulatedPlatform;
}

namespace engine {

// The world a scripted run starts in, read from YAML:
//
//   settings: {skill: 1, QIVMainVolume: 0.5, Name: "Anna"}   # ints, floats and texts (quoted: text)
//   reachability: carrier                                # none, carrier or local
//   device: {platform: android, language: ru, model: Tablet}
//   web:
//     https://example.org/news.json: {status: 200, headers: {Content-Type: text/plain}, body: hi, delay: 0.5}
//   ads: [watched, skipped, failed, unavailable]
//   access_code: "2468"
//   handover: {LevelGrumokHouse: 1, IsLevelCompleted: true}   # what the map hands a scene
//   skill: advanced                                     # as if the drag play button was pressed
struct WorldFile {
  using Value = std::variant<int, float, std::string>;
  std::vector<std::pair<std::string, Value>> settings;
  std::optional<platform::Reachability> reachability;
  std::optional<std::string> platform_name, language, model;
  std::vector<std::pair<std::string, platform::SimulatedWeb::Answer>> web;
  platform::TesterWorld tester;
  std::vector<std::pair<std::string, std::variant<int, bool>>> handover;
  std::optional<int> skill;  // 0 taps, 1 drags

  // False with "FILE:LINE: reason" for an unreadable file, an unknown key or a bad value.
  static bool Read(const std::string& path, WorldFile& out, std::string& error);
  // Stores the settings (unsaved) and sets the device facts and web answers.
  void ApplyTo(platform::SimulatedPlatform& device) const;
  // Puts the hand-over values and the skill in place, as the menu and the map do before a story.
  void ApplyHandOver() const;
};

}  // namespace engine
