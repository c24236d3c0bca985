#include "content/localization/init_localization.h"

#include <memory>

#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "engine/core/log.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (QIVSettings::AllowedAssetBundles())
    Log::Warning("LocalizationManager: no bundle store in this build; the built-in resources serve");
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

}  // namespace engine
