/*
 * Ties the names found in scene data to component classes. The strings are the link to that data,
 * so changing one breaks the scenes that still use it.
 */
#include "content/bundles/bundle_components.h"

#include "content/bundles/bundle_loading_progress.h"
#include "content/bundles/image_from_bundle.h"
#include "content/bundles/update_asset_bundles_button.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterBundleComponents(ComponentRegistry& registry) {
  registry.Register<BundleLoadingProgress>("BundleLoadingProgress");
  registry.Register<ImageFromBundle>("ImageFromBundle");
  registry.Register<UpdateAssetBundlesButton>("UpdateAssetBundlesButton");
}

}  // namespace engine
