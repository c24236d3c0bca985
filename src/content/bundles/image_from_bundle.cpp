/*
 * Looks a picture up in a bundle, decodes it and puts it on the image component of the same
 * object, once on enabling and again on each language event if the bundle is localized.
 */
#include "content/bundles/image_from_bundle.h"

#include "content/bundles/bundles_manager.h"
#include "content/localization/localization_manager.h"
#include "engine/render/png_file.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "framework/settings/qiv_settings.h"

namespace engine {

bool ImageFromBundle::IsLocalized() const {
  if (!QIVSettings::AllowedAssetBundles()) return false;
  auto managed = BundlesManager::GetBundle(bundle);
  return managed && managed->localized;
}

void ImageFromBundle::OnEnable() {
  if (!QIVSettings::AllowedAssetBundles()) return;
  // The argument carries no meaning, since Refresh ignores the language it is given.
  Refresh(Languages::Language::None);
  if (IsLocalized()) LocalizationManager::OnLanguageLoaded().Add(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::Refresh(Languages::Language) {
  auto managed = BundlesManager::GetBundle(bundle);
  std::string bytes;
  if (!managed || !managed->TryLoadAsset(sprite_name, bytes)) return;
  std::optional<engine::Image> decoded = DecodePng(bytes, sprite_name);
  auto* image = GetComponent<ui::Image>();
  // Nothing has been replaced up to here, so a failed decode leaves the earlier picture in place.
  if (!decoded || !image) return;
  // The component owns the decoded picture; the image is handed only a raw pointer to it.
  picture_ = std::make_unique<engine::Image>(std::move(*decoded));
  image->SetPicture(picture_.get());
}

}  // namespace engine
