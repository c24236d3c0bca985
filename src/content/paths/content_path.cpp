/*
 * Joins strings into addresses and keeps no state of its own. The longest Path overload does the
 * joining; the shorter ones and ToString only fill in its arguments. It and IsHttps both take
 * their root from GetRoot, so they agree on what counts as local for the same arguments. Text
 * resources go through GetRootForResource instead, which shortens a root for local content rather
 * than dropping it.
 */
#include "content/paths/content_path.h"

#include <cctype>

#include "content/bundles/bundle_cache.h"
#include "content/localization/language_choice.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

constexpr std::string_view kWebScheme = "https://";

// The prefix main_project_folder is a marker that is swapped for the storage path of the settings;
// other prefixes are roots as they stand.
std::optional<std::string> OwnRoot(const PathInfo& path) {
  if (path.prefix == PathInfo::main_project_folder) return QIVSettings::Settings().global_bundle_storage_path;
  return path.prefix;
}

}  // namespace

std::string ContentPath::LanguageFolder(Languages::Language lang) {
  if (lang == Languages::Language::None) return {};
  std::string name(EnumName(lang));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::optional<std::string> ContentPath::GetRoot(const PathInfo& path, Languages::Language lang,
                                                bool allow_local_lang) {
  if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
  return OwnRoot(path);
}

std::optional<std::string> ContentPath::GetRootForResource(const PathInfo& path, Languages::Language lang,
                                                           bool allow_local_lang, bool force_local) {
  std::optional<std::string> root;
  // An empty prefix leaves the root unset, and PathResource then starts at the language folder.
  if (!path.prefix.empty()) root = OwnRoot(path);
  if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
  if (!root) return root;
  const size_t last = root->rfind('/');
  // Without this check a slash at index 0 would make last - 1 wrap around and search the whole
  // string again. For "x/texts/Text" last is 7 and before is 1, so the result starts at 2:
  // "texts/Text". A root with fewer than two slashes comes back whole.
  if (last == std::string::npos || last == 0) return root;
  const size_t before = root->rfind('/', last - 1);
  if (before == std::string::npos) return root;
  return root->substr(before + 1);
}

std::string ContentPath::Path(const PathInfo& path, Languages::Language lang) {
  return Path(path, lang, PathInfo::GetPlatformFolderName(),
              QIVSettings::Settings().GlobalAssetsVersionFolder());
}

std::string ContentPath::Path(const PathInfo& path, Languages::Language lang, std::string_view platform,
                              std::string_view version) {
  return Path(path, lang, kShippedFolder, platform, version, true);
}

std::string ContentPath::Path(const PathInfo& path, Languages::Language lang, std::string_view local_root,
                              std::string_view platform, std::string_view version, bool allow_local_lang) {
  const std::optional<std::string> root = GetRoot(path, lang, allow_local_lang);
  std::string out;
  // An unset root and an empty one both lead to the local form, which leaves the version out.
  // local_root counts only there.
  if (root && !root->empty()) {
    out = *root;  // a root carries its own trailing separator
    if (!platform.empty()) out.append(platform).append(PathInfo::separator);
    if (!version.empty()) out.append(version).append(PathInfo::separator);
  } else {
    if (!local_root.empty()) out.append(local_root).append(PathInfo::separator);
    if (!platform.empty()) out.append(platform).append(PathInfo::separator);
  }
  // Nothing is put between the language folder and the postfix, so the postfix must bring any
  // separator it needs.
  return out + LanguageFolder(lang) + path.postfix;
}

std::string ContentPath::PathResource(const PathInfo& path, Languages::Language lang, bool allow_local_lang,
                                      bool force_local) {
  return GetRootForResource(path, lang, allow_local_lang, force_local).value_or("") + LanguageFolder(lang) +
         path.postfix;
}

bool ContentPath::IsHttps(const PathInfo& path, Languages::Language lang, bool allow_local_lang) {
  const std::optional<std::string> root = GetRoot(path, lang, allow_local_lang);
  // No root at all counts as local.
  return root && root->starts_with(kWebScheme);
}

std::string ContentPath::ToString(const PathInfo& path) {
  return Path(path, Languages::Language::None, "", "", "", true);
}

void ContentPath::ClearOtherCachedVersions(std::string_view bundle, const Hash128& version) {
  BundleCache::ClearOtherCachedVersions(BundleCache::NameOf(bundle), version);
}

}  // namespace engine
