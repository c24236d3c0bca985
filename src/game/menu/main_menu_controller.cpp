#include "game/menu/main_menu_controller.h"

#include "content/localization/language_choice.h"
#include "content/sound/audio_controller.h"
#include "framework/utility/enum_names.h"

namespace engine {

void MainMenuController::OnStart() { StartTask(StartMusic()); }

Task MainMenuController::StartMusic() {
  AudioController::Release(false);
  co_await Seconds(kMusicDelay);
  AudioController::PlayMusic(kMusic);
}

void MainMenuController::OnEnable() {
  ChangeLogo(Languages::GetLanguage());
  Languages::OnLangChange().Add(this, &MainMenuController::ChangeLogo);
}

void MainMenuController::OnDisable() {
  Languages::OnLangChange().Remove(this, &MainMenuController::ChangeLogo);
}

void MainMenuController::ChangeLogo(Languages::Language newLang) {
  const std::string_view wanted = EnumName(newLang);
  Object* shown = nullptr;
  for (const auto& logo : logos)
    if (logo && logo->Name() == wanted) {
      shown = logo.Get();
      break;
    }
  if (!shown)
    for (const auto& logo : logos)
      if (logo && logo->Name() == kFallbackLogo) {
        shown = logo.Get();
        break;
      }
  for (const auto& logo : logos)
    if (logo) logo->SetActive(logo.Get() == shown);
}

}  // namespace engine
