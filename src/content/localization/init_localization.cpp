/*
 * Chooses the source the localization store reads from, LocalizationBundles when the settings
 * allow asset bundles and LocalizationResources otherwise, and hands its ownership to
 * LocalizationManager after AwakeStatic::Done has been called.
 */
#include "content/localization/init_localization.h"

#include <memory>

#include "content/bundles/localization_bundles.h"
#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "engine/core/log.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (QIVSettings::AllowedAssetBundles()) {
    LocalizationManager::Initialize(std::make_unique<LocalizationBundles>());
  } else {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
  }
}

}  // namespace engine
