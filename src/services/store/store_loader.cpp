/*
 * Builds the addresses of store pages, fetches them and hands the text to the parsers in
 * `StorePages`. The load methods start the coroutine `Fetch`, which polls its request once a frame
 * and then calls its answer a single time. The lambdas passed to it turn a missing body into a
 * missing result, and a body into an app id or a record. Hosts come from one shared slot, read
 * when an address is built, so `SetHosts` has to run before the load it is meant for.
 */
#include "services/store/store_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>

#include "content/localization/languages.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tasks/task.h"
#include "framework/services/coroutine_handler.h"
#include "platform/platform.h"
#include "services/store/store_pages.h"

namespace engine::store {
namespace {

using L = Languages::Language;

// The static flag's initialiser registers the reset once, at the first call. The reset assigns
// into the same object, so references from `Hosts` stay valid but see the new values.
StoreHosts& HostsSlot() {
  static StoreHosts hosts;
  static const bool registered = (AddProcessReset([] { HostsSlot() = StoreHosts{}; }), true);
  (void)registered;
  return hosts;
}

// A finished GET: the body, or none after the warning that names the failure.
using Answer = std::function<void(std::optional<std::string> body)>;

// The parameters are taken by value because the coroutine runs on after its caller has returned;
// references could dangle after the first `co_await`.
Task Fetch(std::string url, std::string warning, Answer answer) {
  platform::Web& web = Application::GetPlatform().GetWeb();
  platform::Web::Request request;
  request.url = url;
  request.headers["User-Agent"] = StoreLoader::kUserAgent;
  const platform::Web::RequestId id = web.Get(request);
  platform::Web::State state = web.Poll(id);
  while (!state.done) {
    co_await NextFrame();
    state = web.Poll(id);
  }
  web.Abort(id);
  // `ok` tells of the transfer and `status` of the server's answer, so a 404 page that arrived
  // whole still fails, logged as the warning followed directly by "HTTP 404". `state` is a local
  // copy and can be read after `Abort`.
  if (!state.ok || state.status >= 400) {
    Log::Warning(fmt::format("{}{}", warning, state.ok ? fmt::format("HTTP {}", state.status) : state.error));
    answer(std::nullopt);
    co_return;
  }
  answer(std::move(state.body));
}

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A developer page's path and query, and nothing that could leave the store's host.
bool IsDeveloperPath(const std::string& s) {
  constexpr std::string_view kPrefix = "store/apps/dev";
  if (!s.starts_with(kPrefix)) return false;
  // "store/apps/dev?id=5" passes; "store/apps/dev/../x" fails on the ".." test, and ":" or "@" is
  // not among the allowed characters.
  return std::all_of(s.begin(), s.end(),
                     [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) ||
                              std::string_view("/?=&._-%+").find(c) != std::string_view::npos;
                     }) &&
         s.find("..") == std::string::npos && s.find("//") == std::string::npos;
}

}  // namespace

void StoreLoader::SetHosts(StoreHosts hosts) { HostsSlot() = std::move(hosts); }
const StoreHosts& StoreLoader::Hosts() { return HostsSlot(); }

void StoreLoader::LoadMostImportantApp(TargetPlatform platform, const std::string& account_id,
                                       AppIdResult result) {
  const bool android = platform == TargetPlatform::Android;
  // A refused id calls `result` before this method returns, while other results come from the
  // coroutine; callers must be ready for both.
  if (android ? !IsDeveloperPath(account_id) : !AllDigits(account_id)) {
    Log::Warning(fmt::format("Load Account page error: account id '{}' refused", account_id));
    result(std::nullopt);
    return;
  }
  // The Android id brings its own query, so the language is joined with "&": "store/apps/dev?id=5"
  // becomes "store/apps/dev?id=5&hl=en" under the host.
  const std::string url = android ? fmt::format("{}/{}&hl=en", Hosts().android, account_id)
                                  : fmt::format("{}/us/developer/id{}", Hosts().ios, account_id);
  // Copied for the lambda, so that the page is searched for the host it was requested from even if
  // `SetHosts` is called in between.
  const std::string ios_host = Hosts().ios;
  CoroutineHandler::Start(
      Fetch(url, "Load Account page error:", [android, ios_host, result](std::optional<std::string> body) {
        if (!body) return result(std::nullopt);
        result(android ? StorePages::AndroidAccountApp(*body) : StorePages::IosAccountApp(*body, ios_host));
      }));
}

void StoreLoader::LoadAppInfo(TargetPlatform platform, const std::string& url, ApplicationInfo info,
                              InfoResult result) {
  const std::string rejected = Application::GetPlatform().GetFiles().CacheFolder() + kRejectedPageFile;
  CoroutineHandler::Start(
      Fetch(url, "Load Application Page error:",
            [platform, info = std::move(info), rejected, result](std::optional<std::string> body) {
              if (!body) return result(std::nullopt);
              if (body->empty()) {
                Log::Error("Application info loaded empty data");
                return result(std::nullopt);
              }
              // Only the Android parser builds on `info`; on iOS the record comes from the lookup
              // answer alone.
              result(platform == TargetPlatform::Android ? StorePages::ParseAndroidPage(*body, info, rejected)
                                                         : StorePages::ParseIosLookup(*body));
            }));
}

void StoreLoader::LoadPage(const std::string& url, std::string warning, PageResult result) {
  CoroutineHandler::Start(Fetch(url, std::move(warning), std::move(result)));
}

std::string StoreLoader::GetAndroidAppInfoURL(const std::string& app_id, int system_language) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", Hosts().android, StorePages::SafeId(app_id),
                     GetLanguageISO2(system_language, TargetPlatform::Android));
}

std::string StoreLoader::GetiOSAppInfoURLByiTunesId(const std::string& itunes_id, int system_language) {
  return fmt::format("{}/{}/lookup?id={}", Hosts().ios_lookup,
                     GetLanguageISO2(system_language, TargetPlatform::IOS),
                     AllDigits(itunes_id) ? itunes_id : std::string());
}

std::string StoreLoader::GetLanguageISO2(int system_language, TargetPlatform platform) {
  struct Codes {
    const char* android;
    const char* ios;
  };
  // The iOS code is a country and becomes a path segment of the lookup address, so the two can
  // differ: Swedish gives "sv" on Android and "se" on iOS.
  static const std::map<L, Codes> codes = {
      {L::Arabic, {"ar", "bh"}},    {L::Chinese, {"zh", "hk"}},  {L::Czech, {"cs", "cz"}},
      {L::Danish, {"da", "dk"}},    {L::Dutch, {"nl", "nl"}},    {L::Finnish, {"fi", "fi"}},
      {L::French, {"fr", "fr"}},    {L::German, {"de", "de"}},   {L::Greek, {"el", "gr"}},
      {L::Italian, {"it", "it"}},   {L::Japanese, {"ja", "jp"}}, {L::Korean, {"ko", "kr"}},
      {L::Norwegian, {"no", "no"}}, {L::Polish, {"pl", "pl"}},   {L::Portuguese, {"pt", "pt"}},
      {L::Romanian, {"ro", "ro"}},  {L::Russian, {"ru", "ru"}},  {L::Spanish, {"es", "es"}},
      {L::Swedish, {"sv", "se"}},   {L::Thai, {"th", "th"}},     {L::Turkish, {"tr", "tr"}},
  };
  const auto found = codes.find(static_cast<L>(system_language));
  const bool android = platform == TargetPlatform::Android;
  // Languages outside the table fall back to English pages and the US store.
  if (found == codes.end()) return android ? "en" : "us";
  return android ? found->second.android : found->second.ios;
}

}  // namespace engine::store
