/*
 * Picks the app card for the ads' last page, builds its store link and caches the card in a file.
 * `Init` either hands over the cached card or puts up the default one and starts two requests in
 * turn: the developer page gives `OnMostImportantAppLoaded` an app id, and that app's record
 * reaches `OnApplicationInfoLoaded`, which hands over and stores the finished card. Failures in
 * these two callbacks go through `Fail`, which falls back on the cached card whatever its age.
 */
#include "services/store/last_page_ad.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/localization/language_choice.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "framework/settings/qiv_settings.h"
#include "framework/utility/stored_date.h"
#include "framework/utility/target_platform.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/store/store_loader.h"
#include "services/store/store_pages.h"

namespace engine::store {
namespace {

LastPageAdSettings& SettingsSlot() {
  static LastPageAdSettings settings;
  static const bool registered = (AddProcessReset([] { SettingsSlot() = LastPageAdSettings{}; }), true);
  (void)registered;
  return settings;
}

bool Android() { return Utils::GetTargetPlatform() == TargetPlatform::Android; }
// Every target other than Android is served from the iOS store.
TargetPlatform StorePlatform() { return Android() ? TargetPlatform::Android : TargetPlatform::IOS; }

std::string CachePath() {
  return Application::GetPlatform().GetFiles().CacheFolder() + LastPageAd::kCacheFile;
}

bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `Init` puts up the default card before the requests start, so when the cache gives nothing
// either, that card stays and the result can be ignored.
void Fail(std::string_view why) {
  Log::Warning(fmt::format("Last Page Ad init failed: {}", why));
  LastPageAd::TryInitFromCache();
}

// The store link the card opens; empty after the warning when the record lacks its id. Ids
// enter the link only in their safe form.
std::string Destination(const ApplicationInfo& info) {
  const StoreHosts& hosts = StoreLoader::Hosts();
  if (Android()) {
    const std::string bundle = StorePages::SafeId(info.bundleId);
    if (bundle.empty()) {
      Fail("Target Application bundle ID is empty");
      return {};
    }
    // The referrer is one query value holding a query of its own, so its separators are
    // percent-encoded: `%3D` stands for "=" and `%26` for "&". A plain "&" would end the referrer
    // after its first field.
    return fmt::format(
        "{}/store/apps/"
        "details?id={}&referrer=utm_source%3DQIVTargetAd%26utm_medium%3Dqiv_lastpage%26utm_campaign%3D{}",
        hosts.android, bundle, StorePages::SafeId(Application::GetPlatform().GetDevice().ApplicationId()));
  }
  if (!Digits(info.trackId)) {
    Fail("Target Application iTunes ID is empty");
    return {};
  }
  const std::string app_page = fmt::format("{}/us/app/id{}", hosts.ios, info.trackId);
  const std::string bundle = StorePages::SafeId(info.bundleId);
  // The plain app page needs the track id alone, so on iOS a missing bundle id is no failure.
  if (bundle.empty()) return app_page;
  const std::optional<ApplicationInfo> own = ApplicationInfo::GetCurrent();
  // The running app's id only labels the campaign; when it is unknown, `utm_campaign=` stays empty
  // and the link is still built.
  const std::string own_track = own && Digits(own->trackId) ? own->trackId : std::string();
  const std::string host =
      fmt::format(fmt::runtime(QIVSettings::Settings().ios_short_link_host), info.trackId);
  return fmt::format(
      "{}?link={}&ibi={}&isi={}&utm_source=QIVTargetAd&utm_medium=qiv_lastpage&utm_campaign={}&efr=1", host,
      app_page, bundle, info.trackId, own_track);
}

}  // namespace

void LastPageAd::SetSettings(LastPageAdSettings settings) { SettingsSlot() = std::move(settings); }

platform::LastPageContent LastPageAd::DefaultContent() {
  const LastPageAdSettings& s = SettingsSlot();
  return {"Kiplo Kids Games", "Educational and entertaining games for Kids",
          Android() ? s.android_developer_page : s.ios_developer_page, s.default_image, s.default_icon};
}

void LastPageAd::Init() {
  const bool online =
      Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
  // Offline without a usable cache file the method goes on, so that at least the default card is
  // set.
  if ((!Utils::HasTimePassed(kUpdateKey, kRefreshDays, true) || !online) && TryInitFromCache()) return;
  // Must come before the checks and the request: both early returns below leave this card in
  // place, and the answers may take many frames.
  AdsManager::SetLastPageContent(DefaultContent());
  const std::optional<ApplicationInfo> current = ApplicationInfo::GetCurrent();
  if (!current) {
    Log::Warning("Last Page Ad init failed: AppStore info of current Application not found");
    return;
  }
  if (current->AccountId().empty()) {
    Log::Warning("Last Page Ad init failed: Acount ID for current Application not found");
    return;
  }
  StoreLoader::LoadMostImportantApp(StorePlatform(), current->AccountId(),
                                    &LastPageAd::OnMostImportantAppLoaded);
}

void LastPageAd::OnMostImportantAppLoaded(std::optional<std::string> app_id) {
  if (!app_id || app_id->empty()) return Fail("Target Application ID not found");
  // The Android page parser adds to this record but reads no bundle id, so the one set here is
  // what `Destination` later puts into the link.
  ApplicationInfo info;
  const int language = static_cast<int>(Languages::GetSystemLanguage());
  std::string url;
  if (Android()) {
    info.bundleId = *app_id;
    url = StoreLoader::GetAndroidAppInfoURL(*app_id, language);
  } else {
    info.trackId = *app_id;
    url = StoreLoader::GetiOSAppInfoURLByiTunesId(*app_id, language);
  }
  StoreLoader::LoadAppInfo(StorePlatform(), url, std::move(info), &LastPageAd::OnApplicationInfoLoaded);
}

void LastPageAd::OnApplicationInfoLoaded(std::optional<ApplicationInfo> info) {
  if (!info) return Fail("Target Application Info not loaded");
  const std::string destination = Destination(*info);
  // `Destination` has already called `Fail` by now.
  if (destination.empty()) return;
  const platform::LastPageContent card{info->Name(), StorePages::ShortDescription(info->description),
                                       destination, StorePages::HttpsOnly(info->ImageUrl()),
                                       StorePages::HttpsOnly(info->IconUrl())};
  // Stamped only once a card with a link exists, so after a failed load the refresh is still due
  // at the next `Init`.
  Utils::SetCurrentTimeToPref(kUpdateKey);
  AdsManager::SetLastPageContent(card);
  std::string error;
  try {
    // A failed write is turned into an exception so that it is logged in the same place as one
    // from `ToJson`. The card has been handed over by then.
    if (!platform::WriteFileAtomically(CachePath(), ToJson(card), &error)) throw std::runtime_error(error);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Save Last Page Ad Content to cache");
  }
}

bool LastPageAd::TryInitFromCache() {
  const std::optional<std::string> text = platform::ReadWholeFile(CachePath());
  if (!text) return false;
  const std::optional<platform::LastPageContent> card = FromJson(*text);
  // The text `{}` parses into a card of five empty fields; the check for a link keeps such a card
  // from replacing the default one.
  if (!card || card->destination_url.empty()) return false;
  AdsManager::SetLastPageContent(*card);
  Log::Info("Last Page Ad init from cache");
  return true;
}

std::string LastPageAd::ToJson(const platform::LastPageContent& c) {
  nlohmann::ordered_json j;
  j["headline"] = c.headline;
  j["adText"] = c.ad_text;
  j["destinationURL"] = c.destination_url;
  j["imageURL"] = c.image_url;
  j["iconURL"] = c.icon_url;
  // Store texts may hold bytes that are not UTF-8; `replace` writes U+FFFD for them, where the
  // default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<platform::LastPageContent> LastPageAd::FromJson(const std::string& text) {
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    // A missing key gives an empty string, but a value of another type, or a text such as `[]`,
    // throws and ends in none.
    const auto field = [&j](const char* key) { return j.value(key, std::string()); };
    return platform::LastPageContent{field("headline"), field("adText"), field("destinationURL"),
                                     field("imageURL"), field("iconURL")};
  } catch (...) {
    Utils::LogException(std::current_exception(), "Read Last Page Ad Content from Cache");
    return std::nullopt;
  }
}

}  // namespace engine::store
