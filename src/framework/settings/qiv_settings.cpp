/*
 * Turns the YAML resource into one lazily loaded settings record. Settings() calls Init(), which
 * fills an empty slot through Load() and Parse() and passes one flag on to AwakeStatic; later
 * calls return the same record until a process reset empties the slot. The version methods work
 * from the record's own field and ask for the application's version only when that field is zero.
 */
#include "framework/settings/qiv_settings.h"

#include <optional>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/settings_field.h"

namespace engine {
namespace {

std::optional<QIVSettingsData>& Slot() {
  static std::optional<QIVSettingsData> record;
  static const bool registered = (AddProcessReset([] { Slot().reset(); }), true);
  (void)registered;
  return record;
}

template <class T>
void Read(const YAML::Node& node, const char* key, T& into) {
  ReadSettingsField(node, QIVSettings::kResourcePath, key, into);
}

template <class E>
void ReadEnum(const YAML::Node& node, const char* key, E& into) {
  ReadSettingsEnum(node, QIVSettings::kResourcePath, key, into);
}

// Starts from an empty path, not from the record's default: an entry with only "postfix" ends up
// with an empty prefix.
PathInfo ReadPath(const YAML::Node& node) {
  PathInfo p;
  ReadSettingsPath(node, QIVSettings::kResourcePath, p);
  return p;
}

// The fields of the resource by their names in the record; a field left out keeps its default.
QIVSettingsData Parse(const YAML::Node& n) {
  QIVSettingsData d;
  Read(n, "android_policy_url", d.android_policy_url);
  Read(n, "ios_policy_url", d.ios_policy_url);
  Read(n, "android_terms_url", d.android_terms_url);
  Read(n, "ios_terms_url", d.ios_terms_url);
  Read(n, "android_store_page", d.android_store_page);
  Read(n, "ios_store_page", d.ios_store_page);
  Read(n, "ios_campaign_page", d.ios_campaign_page);
  Read(n, "ios_short_link_host", d.ios_short_link_host);
  Read(n, "click_btn_sound", d.click_btn_sound);
  Read(n, "audio_controller_debug", d.audio_controller_debug);
  Read(n, "audio_standard_lang", d.audio_standard_lang);
  if (const YAML::Node groups = n["audio_groups"]) {
    // A present key replaces the default groups instead of adding to them; an empty list leaves no
    // groups.
    d.audio_groups.clear();
    for (const YAML::Node& g : groups) {
      AudioGroupSettings s;
      Read(g, "isMusicLike", s.isMusicLike);
      Read(g, "isSoloGroup", s.isSoloGroup);
      Read(g, "volume_multiplier", s.volume_multiplier);
      d.audio_groups.push_back(s);
    }
  }
  Read(n, "scene_loader_debug", d.scene_loader_debug);
  Read(n, "transition_duration", d.transition_duration);
  Read(n, "first_scene_name", d.first_scene_name);
  Read(n, "video_player_scene_name", d.video_player_scene_name);
  ReadEnum(n, "transition_method", d.transition_method);
  Read(n, "available_languages", d.available_languages);
  Read(n, "localized_local_storage", d.localized_local_storage);
  ReadEnum(n, "locale_text_format", d.locale_text_format);
  if (const YAML::Node p = n["localized_text_path"]) d.localized_text_path = ReadPath(p);
  Read(n, "asset_bundle_storage_enabled", d.asset_bundle_storage_enabled);
  Read(n, "global_bundle_storage_path", d.global_bundle_storage_path);
  Read(n, "custom_global_assets_version", d.custom_global_assets_version);
  if (const YAML::Node paths = n["asssetbundle_pathes"])
    for (const YAML::Node& p : paths) d.asssetbundle_pathes.push_back(ReadPath(p));
  Read(n, "experimental_logic", d.experimental_logic);
  Read(n, "portrait_orientation_only", d.portrait_orientation_only);
  Read(n, "static_awake_initialization", d.static_awake_initialization);
  ReadEnum(n, "resized_capture_hotkey", d.resized_capture_hotkey);
  Read(n, "locking_capture_aspects", d.locking_capture_aspects);
  Read(n, "encryption_key", d.encryption_key);
  Read(n, "tester_access_code", d.tester_access_code);
  return d;
}

QIVSettingsData Load() {
  // Without a platform the resource is not asked for, and the outcome is the same as for a missing
  // one: the defaults.
  const std::optional<std::string> text =
      Application::HasPlatform() ? Resources::ReadText(QIVSettings::kResourcePath) : std::nullopt;
  if (!text) return {};
  try {
    // A field of the wrong type is already handled inside Read; what is caught below, such as
    // malformed YAML, discards the whole record.
    return Parse(YAML::Load(*text));
  } catch (const YAML::Exception& e) {
    Log::Error(fmt::format("{}: {}; the defaults apply", QIVSettings::kResourcePath, e.what()));
    return {};
  }
}

}  // namespace

// The record is shared and writable, and a process reset destroys it, so a reference must not be
// kept across one.
QIVSettingsData& QIVSettings::Settings() {
  Init();
  return *Slot();
}

void QIVSettings::Init() {
  auto& slot = Slot();
  if (slot) return;
  slot = Load();
  // Handed over only at load: changing the field in the record later does not reach AwakeStatic
  // from here.
  AwakeStatic::SetEnabled(slot->static_awake_initialization);
}

uint32_t QIVSettingsData::GlobalAssetsVersion() const {
  // With 7 stored the result is 7; with 0 stored and application version 1.2.10 it is 1210.
  if (custom_global_assets_version == kNoAssetsVersion) return 1;
  if (custom_global_assets_version != 0) return custom_global_assets_version;
  return ConstSettings::GetVersionNumber();
}

std::string QIVSettingsData::GlobalAssetsVersionFolder() const {
  // Tested separately because GlobalAssetsVersion() gives 1 for this value, which would otherwise
  // become a folder named "1".
  if (custom_global_assets_version == kNoAssetsVersion) return {};
  return std::to_string(GlobalAssetsVersion());
}

}  // namespace engine
