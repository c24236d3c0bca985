#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/settings/settings_types.h"
#include "platform/input.h"

namespace engine {

// The framework's one configuration record, chosen when the game is built and shipped as the
// resource "ProjectSettings". Every default here is also what a build without it does.
struct QIVSettingsData {
  static constexpr uint32_t kNoAssetsVersion = 0xFFFFFFFF;

  std::string android_policy_url = "https://example.org/privacy/android";
  std::string ios_policy_url = "https://example.org/privacy/ios";
  std::string android_terms_url = "https://example.org/terms/android";
  std::string ios_terms_url = "https://example.org/terms/ios";
  // Store pages: the application's alias (or, for the short link, its number) follows each.
  std::string android_store_page = "https://play.example.com/store/apps/details?id=";
  std::string ios_store_page = "https://apps.example.com/us/app/id";
  std::string ios_campaign_page = "https://apps.example.com/app/store/id";
  // One short-link host per application: "{}" stands for its number.
  std::string ios_short_link_host = "https://lamplight-{}.links.example.org/";
  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  LanguageNumber audio_standard_lang = 30;  // Russian
  std::vector<AudioGroupSettings> audio_groups = {
      {false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
  bool scene_loader_debug = false;
  float transition_duration = 0.5f;  // seconds
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<LanguageNumber> available_languages = {10, 30};  // English, Russian
  std::vector<LanguageNumber> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path = {"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  // 0: from the application's version; kNoAssetsVersion: none.
  uint32_t custom_global_assets_version = kNoAssetsVersion;
  std::vector<PathInfo> asssetbundle_pathes;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  platform::Key resized_capture_hotkey = platform::Key::F12;
  bool locking_capture_aspects = false;
  // The developer cipher's key: 32 ASCII letters, given only by the settings resource.
  std::string encryption_key;
  // The four digits that open the hidden tester window; given only by the settings resource, and
  // without them the window stays shut.
  std::string tester_access_code;

  // 1 without a version, the custom one when set, else the application version's digits.
  uint32_t GlobalAssetsVersion() const;
  // Empty without a version, else the version in decimal.
  std::string GlobalAssetsVersionFolder() const;
};

}  // namespace engine
