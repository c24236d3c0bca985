#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"
#include "framework/settings/path_info.h"

namespace engine {

// One load of one language's texts, as a waiting resource: from the built-in resources, or for
// an https address from the cache file or by download (cached once it parses). The handler hears
// once, with the table or with failure; a download that gives no answer within
// kRequestTimeout fails, so that a scene change waiting for it goes on.
class LoadableLangText : public LoadableObject {
 public:
  static constexpr const char* cacheFolder = "/CachedText/";
  static constexpr double kRequestTimeout = 30;  // real seconds

  using LoadResult = std::function<void(std::optional<LocalizationText> result, bool successfully,
                                        Languages::Language lang)>;

  // The formats that hold no texts (none, and CSV, which needs every language at once) log an
  // error; such a loader then reads nothing usable and tells nobody.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult on_done,
                   Languages::Language target_lang);

  // A ramp from 0 to 1 every game second: there is no measure of a text's progress.
  float Progress() const override;

  // A built-in resource carries its format's extension, as a web address does.
  bool LoadFromResources();
  // Deletes a cache file that is empty or does not parse. cached_path is where the text belongs.
  bool LoadFromCache(std::string& cached_path);
  // The cache folder + the address's file name + the application's version + ".t"; empty when
  // the folder cannot be made.
  static std::string GetCachePath(std::string_view url);
  // Adds the extension of a format's files to a web address: ".json", ".xml" or nothing.
  static std::string FileExtension(TextFormat format);

  const std::optional<LocalizationText>& Result() const { return result_; }

 protected:
  Task GetInstruction() override;

 private:
  bool Parse(std::string_view content, std::string_view where);
  void Report(bool successfully);

  TextFormat format_ = TextFormat::none;
  Languages::Language target_lang_ = Languages::Language::None;
  LoadResult on_done_;
  std::optional<LocalizationText> result_;
};

}  // namespace engine
