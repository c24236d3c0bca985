/*
 * Reads notification settings from scene data and sends the notification they describe. OnCreate,
 * on Android and with awakeBuild set, schedules Build after kBuildDelay. Build fills a copy of
 * info with a text for the device's language and a time tomorrow, then passes it to the native
 * Builder. Repeating notifications leave a key in the settings store, which stops later builds
 * with the same id.
 */
#include "services/notifications/notification_builder.h"

#include <fmt/format.h>

#include "content/localization/language_choice.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"

namespace engine {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;
constexpr int64_t kMillisPerMinute = 60'000;

// A key that is absent leaves the field as it was, so the defaults of the struct hold for whatever
// the data leaves out.
template <class F>
void ReadKey(const YAML::Node& n, const char* key, F& field, LoadContext& c) {
  if (const YAML::Node value = n[key]) FieldCodec<F>::Read(value, field, c);
}

}  // namespace

void FieldCodec<NativeNotifications::Builder>::Read(const YAML::Node& n, NativeNotifications::Builder& v,
                                                    LoadContext& c) {
  if (!n.IsMap()) return c.Fail(n, "expected a notification's fields");
  ReadKey(n, "id", v.id, c);
  ReadKey(n, "title", v.title, c);
  ReadKey(n, "message", v.message, c);
  ReadKey(n, "targetTime", v.targetTime, c);
  ReadKey(n, "repeatRate", v.repeatRate, c);
  ReadKey(n, "intentInfo", v.intentInfo, c);
  ReadKey(n, "sound", v.sound, c);
  ReadKey(n, "visibleIcon", v.visibleIcon, c);
  ReadKey(n, "url", v.url, c);
  ReadKey(n, "backgroundName", v.backgroundName, c);
  ReadKey(n, "smallIconName", v.smallIconName, c);
  ReadKey(n, "styleName", v.styleName, c);
}

void FieldCodec<NotificationBuilder::LocalizedNotify>::Read(const YAML::Node& n,
                                                            NotificationBuilder::LocalizedNotify& v,
                                                            LoadContext& c) {
  if (!n.IsMap()) return c.Fail(n, "expected lang, title and message");
  ReadKey(n, "lang", v.lang, c);
  ReadKey(n, "title", v.title, c);
  ReadKey(n, "message", v.message, c);
}

void NotificationBuilder::OnCreate() {
  if (!awakeBuild || Utils::GetTargetPlatform() != TargetPlatform::Android) return;
  DelayedCallHandler::DelayedCallScaled(
      [self = Ref<NotificationBuilder>(this)] {
        // The component may be gone when the delay ends, so the reference is tested before use.
        if (self) self->Build();
      },
      kBuildDelay, true);
}

void NotificationBuilder::Build() {
  // A copy, so that the scene's minutes survive for the next build.
  NativeNotifications::Builder request = info;
  platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  std::string built_key;
  // One-time requests skip this block: their key stays empty, and they are sent at every build.
  if (request.repeatRate != 0) {
    // The id has to be settled before the key is formed from it. Left at -1, it would be drawn
    // later inside the native Build, and the key would not name the id that was sent.
    if (request.id == -1)
      request.id = Random::Range(NativeNotifications::kFirstRandomId, NativeNotifications::kLastRandomId + 1);
    built_key = fmt::format("{}{}", kBuiltKeyPrefix, request.id);
    if (store.HasKey(built_key)) return;
  }

  // The first text in the system language wins, then the first English one, then the first in the
  // list. A French device with Russian and English texts therefore gets the English one.
  const int system_language = static_cast<int>(Languages::GetSystemLanguage());
  const LocalizedNotify* chosen = nullptr;
  for (const LocalizedNotify& t : localizedText)
    if (t.lang == system_language) {
      chosen = &t;
      break;
    }
  if (!chosen)
    for (const LocalizedNotify& t : localizedText)
      if (t.lang == kEnglish) {
        chosen = &t;
        break;
      }
  if (!chosen && !localizedText.empty()) chosen = &localizedText.front();
  if (!chosen) {
    Log::Error("NotificationBuilder: localized text for not found.");
    return;
  }

  // Whole days since 1970 plus one give the next UTC midnight: at 129'600'000, day 1.5, the result
  // is 172'800'000.
  const int64_t tomorrow = (NativeNotifications::NowMillis() / kMillisPerDay + 1) * kMillisPerDay;
  // In info the target time counts minutes after that midnight, while the request needs
  // milliseconds since 1970. A value of 600 adds 36'000'000, which is 10:00 tomorrow.
  request.TargetTime(tomorrow + info.targetTime * kMillisPerMinute);
  // The chosen text replaces any title and message that info carried.
  request.title = chosen->title;
  request.message = chosen->message;
  // Marked only once the plug-in has taken it, so that a failed try is made again next time.
  if (request.Build() && !built_key.empty()) store.SetString(built_key, "1");
}

}  // namespace engine
