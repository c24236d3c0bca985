#pragma once
#include <vector>

#include "content/localization/languages.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

// The main menu's scene script: silences what still sounds, loops the menu music and shows the
// logo of the current language, following every language change.
class MainMenuController : public Component {
 public:
  static constexpr const char* kMusic = "GameBackground";
  static constexpr float kMusicDelay = 0.1f;  // seconds after the silence
  static constexpr const char* kFallbackLogo = "English";

  // One logo a language, each named exactly as its language.
  std::vector<Ref<Object>> logos;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the logo named after the language, else the one named "English"; hides the others.
  void ChangeLogo(Languages::Language newLang);

  template <class D>
  static void Describe(D& d) {
    d.Field("logos", &MainMenuController::logos);
  }

 private:
  Task StartMusic();
};

}  // namespace engine
