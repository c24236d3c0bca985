#pragma once
#include <string>
#include <vector>

namespace engine {

// The drawing quality levels that a player may choose between, lowest first, and the one in
// force. A change with its expensive part may rebuild what depends on the level.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names();
  // A build's own levels; at least one. The level in force is clamped to them.
  static void SetNames(std::vector<std::string> names);
  static int GetQualityLevel();
  // Out-of-range levels are clamped.
  static void SetQualityLevel(int level, bool apply_expensive_changes = true);
  static void Reset();
};

}  // namespace engine
