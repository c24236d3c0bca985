/*
 * Steps a pending quality level and shows it, leaving the engine's level alone until the menu is
 * disabled. Creation restores the stored level and hooks up the two step controls; enabling then
 * starts from the engine's current level. SetLevel is the one place that updates the pending
 * level, the display and the store.
 */
#include "framework/widgets/quality_settings_menu.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/widgets/pointer_click_base.h"
#include "platform/platform.h"

namespace engine::widgets {
namespace {

platform::SettingsStore& Store() { return Application::GetPlatform().GetSettings(); }

}  // namespace

void QualitySettingsMenu::OnCreate() {
  // The highest index, not the number of names: four names give 3, and an empty list gives -1.
  levelCount = static_cast<int>(QualitySettings::Names().size()) - 1;
  const int current = QualitySettings::GetQualityLevel();
  // A stored level from another build may lie outside this one's levels.
  const int stored = std::clamp(Store().GetInt(settingLevelPref, current), 0, std::max(levelCount, 0));
  if (stored != current) QualitySettings::SetQualityLevel(stored, false);
  if (increaseLevel) increaseLevel->click.Add(this, &QualitySettingsMenu::IncreaseLevel);
  if (decreaseLevel) decreaseLevel->click.Add(this, &QualitySettingsMenu::DecreseLevel);
}

void QualitySettingsMenu::OnEnable() { SetLevel(QualitySettings::GetQualityLevel()); }

void QualitySettingsMenu::OnDisable() { QualitySettings::SetQualityLevel(targetLevel, true); }

void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = level;
  // With a single level the bar is full.
  const float fill = levelCount > 0 ? float(level) / float(levelCount) : 1.f;
  // Level 1 with a highest level of 3 fills a third of the bar; level 0 leaves it empty.
  if (fillProgress) fillProgress->AnchorMax = {fill, 1};
  if (levelName) levelName->Value = GetLevelName(targetLevel);
  // Stored at every step, before the engine takes the level on disable.
  Store().SetInt(settingLevelPref, targetLevel);
}

void QualitySettingsMenu::IncreaseLevel(PointerEventData&) {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(PointerEventData&) {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
  const auto& names = QualitySettings::Names();
  // A level outside the list gives an empty name instead of an invalid index.
  return level >= 0 && level < static_cast<int>(names.size()) ? names[level] : std::string();
}

}  // namespace engine::widgets
