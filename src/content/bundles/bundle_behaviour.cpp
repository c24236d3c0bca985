/*
 * The setting is read once, at creation; changing it later neither sets up nor removes an existing
 * component.
 */
#include "content/bundles/bundle_behaviour.h"

#include "engine/scene/world.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

void BundleBehaviour::OnCreate() {
  if (QIVSettings::AllowedAssetBundles()) {
    Init();
  } else {
    World::Get().Destroy(*this);
  }
}

}  // namespace engine
