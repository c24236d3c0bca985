#pragma once
#include <string>
#include <string_view>

#include "content/localization/languages.h"
#include "framework/core/safe_event.h"

namespace engine::rate_me {

enum class DialogState { Hided = 0, ShowOnScene = 1, ShowPrefab = 2 };

// A language's text and voice clip (its resource path; empty for none).
struct LocalisedData {
  std::string audio;
  std::string txt;
  std::string ToString() const;
};

// The dialogue that asks the parent to rate the game: shown on a scene of its own or as an
// overlay, it counts positive and negative ratings and closes, and stops being offered after one
// positive rating, two negative ones or three closes. A positive rating opens the store page.
class RateMeModule {
 public:
  static constexpr const char* positive_var = "RateMeModule:positive";
  static constexpr const char* negative_var = "RateMeModule:negative";
  static constexpr const char* closed_var = "RateMeModule:closed";
  static constexpr int negative_limit = 2;
  static constexpr int closed_limit = 3;
  static constexpr const char* clip_prefix = "rateme";
  static constexpr const char* kTextResource = "RateMeModuleRes/RateMeText";
  static constexpr const char* kClipFolder = "RateMeModuleRes";
  static constexpr const char* kCanvasTemplate = "RateMeModuleRes/RateMeCanvas";
  static constexpr float kDefaultInterval = 60;       // seconds of game time after a visible dialogue
  static constexpr double kDelayedRatingSeconds = 1;  // from a positive star to its rating

  // Shows (forced or when CanShow allows) or hides the dialogue; false off the phones.
  static bool ShowDialogue(bool show, bool forse, bool load_scene);
  static bool IsValidEvaluation();
  static bool CanShow(double game_time);
  static bool IsVisible();
  static bool IsOnline();
  static void SetInterval(float delay);
  static void SetIntervalNotScene(float delay);
  static DialogState State();

  // The current language, else Russian for Ukrainian and Belarusian, else English.
  static Languages::Language GetLang();
  static bool IsLangAvailable(Languages::Language lang);
  static std::string GetLocalisedText();
  // The language's clip, else the English one.
  static std::string GetLocalisedAudio();
  static void PlaySound(bool play);
  // The overlay form, made from its template on first use.
  static void ActivatePanel(bool show);

  // The scene scripts' events.
  static void OnStarClicked(bool positive, float x);
  static void OnRateClicked();
  static void OnClosed();
  static void RateApplication();
  static void SetVal(std::string_view key, int value);
  // The star chosen last is a positive one.
  static bool Positive();
  static void SetPositive(bool positive);

  static SafeEvent<bool>& OnCloseDialogue();
};

}  // namespace engine::rate_me
