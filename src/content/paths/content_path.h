#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/bundles/hash128.h"
#include "content/localization/languages.h"
#include "framework/settings/path_info.h"

namespace engine {

// The addresses of content files built from a PathInfo and a language: a root (the project's web
// storage, a root of the path's own, or the files shipped with the game), the platform's folder
// and the version folder for web roots, the language's name in lower case, then the postfix.
// A language listed as shipped with the game always gets a local address.
class ContentPath {
 public:
  // The folder of the built-in resources that stands for the files shipped with the game.
  static constexpr const char* kShippedFolder = "StreamingAssets";

  // None for a language shipped with the game (when allowed); else the storage root or the prefix.
  static std::optional<std::string> GetRoot(const PathInfo& path, Languages::Language lang,
                                            bool allow_local_lang);
  // The root for a text file; for local content the last folder of the root and what follows it,
  // so that a web prefix ".../texts/Text" names the built-in resource "texts/Text".
  static std::optional<std::string> GetRootForResource(const PathInfo& path, Languages::Language lang,
                                                       bool allow_local_lang, bool force_local);

  // The running platform's folder and the project's version folder, local languages allowed.
  static std::string Path(const PathInfo& path, Languages::Language lang);
  static std::string Path(const PathInfo& path, Languages::Language lang, std::string_view platform,
                          std::string_view version);
  static std::string Path(const PathInfo& path, Languages::Language lang, std::string_view local_root,
                          std::string_view platform, std::string_view version, bool allow_local_lang);
  // The built-in resource path or web address of a text file.
  static std::string PathResource(const PathInfo& path, Languages::Language lang, bool allow_local_lang,
                                  bool force_local);

  // Case counts: "HTTPS://" is no web root.
  static bool IsHttps(const PathInfo& path, Languages::Language lang, bool allow_local_lang);
  static bool IsLocal(const PathInfo& path, Languages::Language lang, bool allow_local_lang) {
    return !IsHttps(path, lang, allow_local_lang);
  }
  // The root followed by the postfix, without language or folders.
  static std::string ToString(const PathInfo& path);
  // The language's name in lower case; empty for None.
  static std::string LanguageFolder(Languages::Language lang);
  // Drops every cached version of the bundle at this address, named by the address's file name,
  // except `version`.
  static void ClearOtherCachedVersions(std::string_view bundle, const Hash128& version);
};

}  // namespace engine
