/*
 * Fetches one language's text table and hands it to a callback. The task sends a plain identifier
 * to the built-in resources, and a web address first to the cache file, then to a download polled
 * once a frame. These sources share one parse step, which fills the result, and one report step,
 * which passes it on. A download reaches the cache only after it has parsed, so a broken answer is
 * not kept.
 */
#include "content/localization/loadable_lang_text.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "content/paths/content_path.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "framework/core/catched_exception.h"
#include "platform/platform.h"

namespace engine {
namespace {

bool Readable(TextFormat format) {
  return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot ||
         format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

std::string_view FormatName(TextFormat format) {
  switch (format) {
    case TextFormat::none:
      return "none";
    case TextFormat::JsonSingleRoot:
      return "JsonSingleRoot";
    case TextFormat::XmlSingleRoot:
      return "XmlSingleRoot";
    case TextFormat::Obsolete:
      return "Obsolete";
    case TextFormat::JsonSeveralRoot:
      return "JsonSeveralRoot";
    case TextFormat::XmlSeveralRoot:
      return "XmlSeveralRoot";
  }
  return "unknown";
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult on_done,
                                   Languages::Language target_lang)
    : LoadableObject(ContentPath::PathResource(path, target_lang, true, false)) {
  // Leaving here keeps format_ at none and on_done_ empty: FileExtension then adds nothing,
  // TryParse returns false and Report returns at once.
  if (!Readable(format)) {
    Log::Error(fmt::format("LoadableLangText: are not supported text format {}", FormatName(format)));
    return;
  }
  format_ = format;
  target_lang_ = target_lang;
  on_done_ = std::move(on_done);
}

std::string LoadableLangText::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ".xml";
    default:
      return "";
  }
}

// Returns the fraction of the game clock: at 12.25 seconds modf splits off 12 and leaves 0.25.
float LoadableLangText::Progress() const {
  double whole = 0;
  return static_cast<float>(std::modf(Time::Now(), &whole));
}

bool LoadableLangText::Parse(std::string_view content, std::string_view where) {
  try {
    return LocalizationText::TryParse(content, format_, result_, EnumName(target_lang_));
  } catch (const std::exception& e) {
    // ParseError and other standard exceptions become a plain false here, so a bad cache file
    // still leads on to the download.
    Utils::LogException(e, fmt::format("LoadableLangText: {} {}\n", where, identifier_));
    result_.reset();
    return false;
  }
}

void LoadableLangText::Report(bool successfully) {
  if (!on_done_) return;
  try {
    on_done_(successfully ? result_ : std::nullopt, successfully, target_lang_);
  } catch (const std::exception& e) {
    Utils::LogException(e, "LoadableLangText");
  }
}

bool LoadableLangText::LoadFromResources() {
  const std::optional<std::string> text = Resources::ReadText(identifier_ + FileExtension(format_));
  if (!text || !Parse(*text, "could not read resources")) return false;
  Report(true);
  return true;
}

std::string LoadableLangText::GetCachePath(std::string_view url) {
  platform::Platform& p = Application::GetPlatform();
  const std::string folder = p.GetFiles().CacheFolder() + cacheFolder;
  if (!platform::MakeFolders(folder)) {
    Log::Error(fmt::format("LoadableLangText: the cache folder {} cannot be made", folder));
    return {};
  }
  // With no slash the whole address is the file name. An address ending in /texts/English gives
  // English1.2.t for version 1.2, so another application version looks for a different file.
  const size_t slash = url.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? url : url.substr(slash + 1);
  return fmt::format("{}{}{}.t", folder, file, p.GetDevice().ApplicationVersion());
}

bool LoadableLangText::LoadFromCache(std::string& cached_path) {
  cached_path = GetCachePath(identifier_);
  if (cached_path.empty() || !std::filesystem::exists(cached_path)) return false;
  const std::optional<std::string> text = platform::ReadWholeFile(cached_path);
  if (!text) Log::Error(fmt::format("LoadableLangText: Read cache error: {}", cached_path));
  if (text && !text->empty() && Parse(*text, "could not read cache")) {
    Report(true);
    return true;
  }
  // Reached when the file could not be read, was empty or did not parse. A false return without an
  // error code means the file was already gone, which is no failure.
  std::error_code error;
  if (!std::filesystem::remove(cached_path, error) && error)
    Log::Error(fmt::format("LoadableLangText: Delete cache error: {} {}", cached_path, error.message()));
  return false;
}

Task LoadableLangText::GetInstruction() {
  if (!IsValidURL()) {
    if (!LoadFromResources()) Report(false);
    co_return;
  }
  std::string cached_path;
  if (LoadFromCache(cached_path)) co_return;

  platform::Web& web = Application::GetPlatform().GetWeb();
  platform::Web::Request request;
  request.url = identifier_ + FileExtension(format_);
  request.timeout_seconds = kRequestTimeout;
  const platform::Web::RequestId id = web.Get(request);
  const double started = Time::RealNow();
  platform::Web::State state = web.Poll(id);
  while (!state.done) {
    // The loop keeps its own clock beside the request's timeout: started at 100, it gives up on
    // the first check at or after 130. state.done is still false then, so the load counts as
    // failed.
    if (Time::RealNow() - started >= kRequestTimeout) {
      state.error = "no answer in time";
      break;
    }
    co_await NextFrame();
    state = web.Poll(id);
  }
  web.Abort(id);

  const bool answered = state.done && state.ok && state.status >= 200 && state.status < 300;
  if (!answered)
    Log::Warning(fmt::format("LoadableLangText: {} failed: {}", request.url,
                             state.error.empty() ? fmt::format("status {}", state.status) : state.error));
  // An empty body, as with status 204, fails even though the request was answered.
  const bool successfully = answered && !state.body.empty() && Parse(state.body, "could not read download");
  Report(successfully);

  // The handler has its table before the disk write, which waits a frame. cached_path is empty
  // when the cache folder could not be made; the text is then used without being stored.
  co_await NextFrame();
  if (successfully && !cached_path.empty()) {
    if (std::string error; !platform::WriteFileAtomically(cached_path, state.body, &error))
      Log::Error(fmt::format("LoadableLangText: Write cache error: {}", error));
  }
}

}  // namespace engine
