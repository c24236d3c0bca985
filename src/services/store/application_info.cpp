/*
 * Supplies the application's store record, looking first in memory, then in a cached file and then
 * in the resource for the platform. Both stored forms pass through one lenient mapping from JSON,
 * and the first record found is kept in memory for later calls. ToJson writes the same keys that
 * the mapping reads.
 */
#include "services/store/application_info.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace engine::store {
namespace {

// Starts with a slash because it is appended directly to the cache folder's path.
constexpr const char* kCacheFile = "/AppStoreInfo.json";

std::optional<ApplicationInfo>& Current() {
  static std::optional<ApplicationInfo> current;
  static const bool registered = (AddProcessReset([] { Current().reset(); }), true);
  (void)registered;
  return current;
}

// A missing key or a value of another type gives an empty string, so an incomplete record still
// loads.
std::string Text(const nlohmann::json& j, const char* key) {
  const auto found = j.find(key);
  return found != j.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Throws on a text that is not a JSON object.
ApplicationInfo Map(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("not a store record");
  ApplicationInfo info;
  info.artworkUrl100 = Text(j, "artworkUrl100");
  if (const auto shots = j.find("ipadScreenshotUrls"); shots != j.end() && shots->is_array())
    for (const auto& shot : *shots)
      if (shot.is_string()) info.ipadScreenshotUrls.push_back(shot.get<std::string>());
  info.trackName = Text(j, "trackName");
  info.description = Text(j, "description");
  // The lookup service gives its ids as numbers.
  if (const auto id = j.find("trackId"); id != j.end() && id->is_number_integer())
    info.trackId = std::to_string(id->get<int64_t>());
  else
    info.trackId = Text(j, "trackId");
  // As with trackId, the number 123 and the string "123" both give "123", so records written by
  // ToJson, which stores ids as strings, read back too.
  if (const auto id = j.find("artistId"); id != j.end() && id->is_number_integer())
    info.artistId = std::to_string(id->get<int64_t>());
  else
    info.artistId = Text(j, "artistId");
  info.version = Text(j, "version");
  info.bundleId = Text(j, "bundleId");
  return info;
}

}  // namespace

// Gives nothing for an unusable text and, unlike the cache and resource readers, logs nothing.
std::optional<ApplicationInfo> ApplicationInfo::FromJson(const std::string& text) {
  try {
    return Map(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string ApplicationInfo::ToJson() const {
  nlohmann::ordered_json j;
  j["artworkUrl100"] = artworkUrl100;
  j["ipadScreenshotUrls"] = ipadScreenshotUrls;
  j["trackName"] = trackName;
  j["description"] = description;
  j["trackId"] = trackId;
  j["artistId"] = artistId;
  j["version"] = version;
  j["bundleId"] = bundleId;
  // Writes compact JSON on one line. Bytes that are not valid UTF-8 become replacement characters;
  // with the default handler dump would throw on them.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  if (Current()) return Current();
  platform::Platform& device = Application::GetPlatform();
  if (auto text = platform::ReadWholeFile(device.GetFiles().CacheFolder() + kCacheFile)) {
    try {
      // Map throws before the assignment happens, so a damaged cache leaves the slot empty and the
      // search goes on to the resources.
      Current() = Map(*text);
      return Current();
    } catch (...) {
      Utils::LogException(std::current_exception(), "Read AppStore Info from Cache");
    }
  }
  // An empty result is not remembered as an answer: the next call searches the cache and the
  // resources again.
  Current() = GetCurrentFromResources(Utils::GetTargetPlatform());
  return Current();
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(TargetPlatform platform) {
  const char* resource = platform == TargetPlatform::Android ? "AndroidAppStoreInfo.json"
                         : platform == TargetPlatform::IOS   ? "iOSAppStoreInfo.json"
                                                             : nullptr;
  // Platforms other than Android and iOS have no bundled record.
  if (!resource) return std::nullopt;
  const std::optional<std::string> text = Application::GetPlatform().GetFiles().ReadResource(resource);
  if (!text || text->empty()) return std::nullopt;
  try {
    return Map(*text);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Read AppStore Info from Resources");
    return std::nullopt;
  }
}

}  // namespace engine::store
