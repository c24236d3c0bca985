/*
 * Keeps the quality level in force and the list of level names in function-local statics, so both
 * exist from their first use. The level is an index into the list, and setting either one clamps
 * it again.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDefaultLevel = 2;

int& Level() {
  static int level = kDefaultLevel;
  return level;
}

std::vector<std::string> DefaultNames() { return {"Low", "Medium", "High"}; }

std::vector<std::string>& NameList() {
  static std::vector<std::string> names = DefaultNames();
  return names;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() { return NameList(); }

void QualitySettings::SetNames(std::vector<std::string> names) {
  if (names.empty()) return;
  NameList() = std::move(names);
  // With level 2 in force, a list of two names brings it down to 1.
  SetQualityLevel(Level());
}

int QualitySettings::GetQualityLevel() { return Level(); }

void QualitySettings::SetQualityLevel(int level, bool) {
  Level() = std::clamp(level, 0, static_cast<int>(Names().size()) - 1);
}

void QualitySettings::Reset() {
  NameList() = DefaultNames();
  Level() = kDefaultLevel;
}

}  // namespace engine
