#pragma once
#include <memory>
#include <string>

#include "content/bundles/bundle_behaviour.h"
#include "content/localization/languages.h"
#include "engine/render/image.h"

namespace engine {

// Shows a PNG picture of a bundle on the image of its object; for a language bundle it looks
// the picture up again each time a language becomes ready. Without that picture the image
// keeps what it shows.
class ImageFromBundle : public BundleBehaviour {
 public:
  std::string sprite_name;
  int bundle = 0;  // index into the bundle settings' bundles

  void OnEnable() override;
  void OnDisable() override;
  void Refresh(Languages::Language any_lang);

  template <class D>
  static void Describe(D& d) {
    d.Field("sprite_name", &ImageFromBundle::sprite_name);
    d.Field("bundle", &ImageFromBundle::bundle);
  }

 protected:
  void Init() override {}

 private:
  bool IsLocalized() const;
  std::unique_ptr<engine::Image> picture_;
};

}  // namespace engine
