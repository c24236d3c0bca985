#include "framework/settings/const_settings.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "framework/settings/application_info.h"
#include "framework/settings/qiv_settings.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr std::string_view kAliasPlace = "{}";

TargetPlatform Running() { return Utils::GetTargetPlatform(); }

const QIVSettingsData& Settings() { return QIVSettings::Settings(); }

// The settings' host with the encoded alias in its place, taken as plain text.
std::string ShortLinkHost(std::string_view alias) {
  std::string host = Settings().ios_short_link_host;
  if (const size_t at = host.find(kAliasPlace); at != std::string::npos)
    host.replace(at, kAliasPlace.size(), alias);
  return host;
}

std::string PackageIdentifier() {
  return Application::HasPlatform() ? Application::GetPlatform().GetDevice().ApplicationId() : std::string();
}

}  // namespace

std::string ConstSettings::PercentEncode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Running()); }

std::string ConstSettings::GetApplicationAlias(TargetPlatform platform) {
  const std::string package = PackageIdentifier();
  if (platform != TargetPlatform::IOS) return package;
  const std::optional<ApplicationInfo> info = ApplicationInfo::GetCurrent();
  if (!info || info->bundleId != package || info->trackId.empty()) return {};
  return info->trackId;
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  const TargetPlatform platform = Running();
  if (platform == TargetPlatform::MacOS || platform == TargetPlatform::Windows) return {};
  if (platform == TargetPlatform::IOS) return Settings().ios_store_page + PercentEncode(app_alias);
  return Settings().android_store_page + PercentEncode(app_alias);
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium,
                                      std::optional<std::string_view> utm_campaign,
                                      std::optional<std::string_view> bundle_name) {
  std::string link = GetMarketURL(app_alias);
  if (link.empty() || utm_source.empty()) return link;
  const TargetPlatform platform = Running();
  if (platform == TargetPlatform::IOS) {
    const std::string alias = PercentEncode(app_alias);
    std::string out = ShortLinkHost(alias);
    out += fmt::format("?link={}{}", Settings().ios_campaign_page, alias);
    if (bundle_name) out += fmt::format("&ibi={}&isi={}", PercentEncode(*bundle_name), alias);
    out += "&utm_source=" + PercentEncode(utm_source);
    if (!utm_medium.empty()) out += "&utm_medium=" + PercentEncode(utm_medium);
    if (utm_campaign && !utm_campaign->empty()) out += "&utm_campaign=" + PercentEncode(*utm_campaign);
    return out + "&efr=1";
  }
  if (platform == TargetPlatform::Android) {
    // The referrer is one value of the link: its own separators are encoded once more.
    link += "&referrer=utm_source%3D" + PercentEncode(PercentEncode(utm_source));
    if (!utm_medium.empty()) link += "%26utm_medium%3D" + PercentEncode(PercentEncode(utm_medium));
    if (utm_campaign && !utm_campaign->empty())
      link += "%26utm_campaign%3D" + PercentEncode(PercentEncode(*utm_campaign));
  }
  return link;
}

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "qiv_referral", std::nullopt, alias);
}

uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(Application::HasPlatform()
                              ? Application::GetPlatform().GetDevice().ApplicationVersion()
                              : std::string());
}

uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  constexpr uint32_t kFallback = 1;
  uint64_t number = 0;
  bool any = false;
  for (char c : version_str) {
    if (c < '0' || c > '9') continue;
    any = true;
    number = number * 10 + static_cast<uint64_t>(c - '0');
    if (number > 0xFFFFFFFFull) return kFallback;
  }
  return any ? static_cast<uint32_t>(number) : kFallback;
}

}  // namespace engine
