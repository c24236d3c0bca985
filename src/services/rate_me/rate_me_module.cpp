/*
 * Keeps the state of the rate-me dialogue in one record, built on first use, and turns the events
 * of its stars and buttons into saved counts. Building the record loads the texts and clips, reads
 * the counts and subscribes to the three events. From then on a star sets the sign, the rate or
 * close event counts the outcome and hides the dialogue, and OnCloseDialogue tells its listeners
 * whether the rating was positive.
 */
#include "services/rate_me/rate_me_module.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "content/localization/language_choice.h"
#include "content/sound/audio_controller_base.h"
#include "content/sound/playing_sound.h"
#include "content/sound/stream_group.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_clips.h"
#include "engine/tasks/task.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/const_settings.h"
#include "framework/utility/target_platform.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/rate_me/close_button.h"
#include "services/rate_me/rate_button_script.h"
#include "services/rate_me/star_script.h"

namespace engine::rate_me {
namespace {

using Language = Languages::Language;

// The three counts are copies of the saved ones. last_time is the game time up to which an
// unforced showing is refused, and d_rate is 0 while no delayed rating waits.
struct ModuleState {
  int closed_val = 0, negative_val = 0, positive_val = 0;
  float time_interval = RateMeModule::kDefaultInterval;
  double last_time = 0;
  DialogState is_shown = DialogState::Hided;
  bool positive = false;
  PlayingSound playing_sound = PlayingSound::Empty();
  std::map<Language, LocalisedData> localised_data;
  Ref<Object> rate_me_panel;
  CoroutineHandler::Handle d_rate = 0;
};

// The reset hook empties the slot, after which the next S() reads everything again.
std::optional<ModuleState>& Slot() {
  static std::optional<ModuleState> state;
  static const bool registered = (AddProcessReset([] { state.reset(); }), true);
  (void)registered;
  return state;
}

std::optional<Language> LanguageNamed(std::string_view name) {
  for (const auto& [member_name, member] : EnumNames<Language>::kNames)
    if (name == member_name) return member;
  return std::nullopt;
}

// Reads lines such as "English:Do you like it?". Only the first colon separates, so the text may
// hold more of them. Lines without a known language name are skipped, and a repeated language
// keeps its last line.
void LoadTexts(std::map<Language, LocalisedData>& data) {
  const std::optional<std::string> text =
      Application::GetPlatform().GetFiles().ReadResource(std::string(RateMeModule::kTextResource) + ".txt");
  if (!text) return;
  size_t begin = 0;
  while (begin < text->size()) {
    size_t end = text->find_first_of("\r\n", begin);
    if (end == std::string::npos) end = text->size();
    const std::string_view line = std::string_view(*text).substr(begin, end - begin);
    // Steps over "\r\n" as one break and over a lone "\r" or "\n" as one character. At the end of
    // the text it lands past the size, which ends the loop.
    begin = end + ((end + 1 < text->size() && (*text)[end] == '\r' && (*text)[end + 1] == '\n') ? 2 : 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    const std::optional<Language> lang = LanguageNamed(line.substr(0, colon));
    if (!lang) continue;
    data[*lang].txt = std::string(line.substr(colon + 1));
  }
}

// Takes files lying directly in the folder with names such as rateme_English.opus or
// rateme_English_2.opus: the part between the first and second underscore names the language. If
// several clips match one language, the last one listed stays.
void LoadClips(std::map<Language, LocalisedData>& data) {
  const std::string root = RateMeModule::kClipFolder;
  for (const std::string& path : Application::GetPlatform().GetFiles().ListResources(root)) {
    const std::filesystem::path file(path);
    if (file.extension() != ".opus" || file.parent_path().generic_string() != root) continue;
    const std::string stem = file.stem().string();
    const size_t first = stem.find('_');
    if (first == std::string::npos || stem.substr(0, first) != RateMeModule::clip_prefix) continue;
    const size_t second = stem.find('_', first + 1);
    const std::optional<Language> lang = LanguageNamed(
        std::string_view(stem).substr(first + 1, second == std::string::npos ? second : second - first - 1));
    if (lang) data[*lang].audio = path;
  }
}

// The module's listeners are added only here, so star and button events reach it only after some
// call has needed the state.
ModuleState& S() {
  std::optional<ModuleState>& slot = Slot();
  if (slot) return *slot;
  slot.emplace();
  LoadTexts(slot->localised_data);
  LoadClips(slot->localised_data);
  const platform::SettingsStore& store = Application::GetPlatform().GetSettings();
  slot->closed_val = store.GetInt(RateMeModule::closed_var, 0);
  slot->negative_val = store.GetInt(RateMeModule::negative_var, 0);
  slot->positive_val = store.GetInt(RateMeModule::positive_var, 0);
  RateButtonScript::OnRateClicked().Add(&RateMeModule::OnRateClicked);
  CloseButton::OnClose().Add(&RateMeModule::OnClosed);
  StarScript::OnStarClicked().Add(&RateMeModule::OnStarClicked);
  return *slot;
}

// Clearing the handle records that no rating is pending.
void StopDelayedRating() {
  CoroutineHandler::Stop(S().d_rate);
  S().d_rate = 0;
}

}  // namespace

// An audio path ending in rateme_English.opus with the text "Hi" gives "[audio = rateme_English],
// [txt = Hi]".
std::string LocalisedData::ToString() const {
  const std::string clip = audio.empty() ? "null" : std::filesystem::path(audio).stem().string();
  return fmt::format("[audio = {}], [txt = {}]", clip, txt);
}

SafeEvent<bool>& RateMeModule::OnCloseDialogue() {
  static SafeEvent<bool> event;
  static const bool registered = (AddProcessReset([] { event.Clear(); }), true);
  (void)registered;
  return event;
}

bool RateMeModule::IsValidEvaluation() {
  const ModuleState& s = S();
  return s.positive_val <= 0 && s.negative_val < negative_limit && s.closed_val < closed_limit;
}

bool RateMeModule::IsOnline() {
  return Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
}

bool RateMeModule::CanShow(double game_time) {
  return IsOnline() && S().last_time < game_time && IsValidEvaluation();
}
bool RateMeModule::IsVisible() { return S().is_shown != DialogState::Hided; }
void RateMeModule::SetInterval(float delay) { S().time_interval = delay; }
void RateMeModule::SetIntervalNotScene(float delay) { S().time_interval = delay; }
DialogState RateMeModule::State() { return S().is_shown; }
bool RateMeModule::Positive() { return S().positive; }
void RateMeModule::SetPositive(bool positive) { S().positive = positive; }

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
  if (!Utils::IsMobilePlatform()) return false;
  ModuleState& s = S();
  const double now = Time::Now();
  if (show && !forse && !CanShow(now)) return false;
  // Cleared so that a choice left from an earlier dialogue does not decide this one.
  if (show) s.positive = false;
  // IsVisible still tells the state before this call. Opening a hidden dialogue therefore leaves
  // last_time alone, while closing it at 100 s with the default interval sets 160, and CanShow
  // then needs a later time.
  if (IsVisible()) s.last_time = now + s.time_interval;
  if (show) {
    // For the scene form only the state is recorded here; the scene itself is named by the offer.
    s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
    if (!load_scene) ActivatePanel(true);
    return true;
  }
  const DialogState old = s.is_shown;
  s.is_shown = DialogState::Hided;
  // A dialogue on its own scene leaves the overlay alone. Hiding with load_scene false while
  // nothing is shown still reaches ActivatePanel, which prepares the inactive copy if there is
  // none yet.
  if (old == DialogState::ShowPrefab || (old == DialogState::Hided && !load_scene)) ActivatePanel(false);
  PlaySound(false);
  return true;
}

Languages::Language RateMeModule::GetLang() {
  const Language lang = Languages::GetLanguage();
  if (IsLangAvailable(lang)) return lang;
  if ((lang == Language::Ukrainian || lang == Language::Belarusian) && IsLangAvailable(Language::Russian))
    return Language::Russian;
  // Returned even when no English data was loaded, so the callers still check their lookup.
  return Language::English;
}

bool RateMeModule::IsLangAvailable(Languages::Language lang) { return S().localised_data.contains(lang); }

std::string RateMeModule::GetLocalisedText() {
  const auto found = S().localised_data.find(GetLang());
  return found == S().localised_data.end() ? std::string() : found->second.txt;
}

std::string RateMeModule::GetLocalisedAudio() {
  const auto found = S().localised_data.find(GetLang());
  // Texts and clips fill the same map separately, so an available language may have a text but no
  // clip.
  if (found != S().localised_data.end() && !found->second.audio.empty()) return found->second.audio;
  const auto english = S().localised_data.find(Language::English);
  return english == S().localised_data.end() ? std::string() : english->second.audio;
}

void RateMeModule::PlaySound(bool play) {
  ModuleState& s = S();
  if (!play) {
    s.playing_sound.Stop();
    return;
  }
  std::vector<AudioClip> clips;
  if (const std::string path = GetLocalisedAudio(); !path.empty())
    if (std::optional<AudioClip> clip = AudioClips::Get().Load(path)) clips.push_back(std::move(*clip));
  s.playing_sound = AudioControllerBase::Play(clips).Group(static_cast<int>(StreamGroup::VOICE)).Start();
}

void RateMeModule::ActivatePanel(bool show) {
  ModuleState& s = S();
  if (show) AdsManager::ResetLastInterstitialTime();
  if (!s.rate_me_panel) {
    std::vector<SceneError> errors;
    Object* prefab = SceneFile::Template(kCanvasTemplate, errors);
    if (!prefab) {
      Log::Error("RateMeModuleRes contains no RateMeCanvas prefab");
      // The panel stays unset, so the next call tries the template again.
      return;
    }
    // The copy starts inactive, so that its parts wake only when it is shown; the template stays
    // as it was for the dialogue's own scene.
    const bool was_active = prefab->ActiveSelf();
    prefab->SetActive(false);
    Object* instance = Instantiate(*prefab, nullptr, false, World::Get().PersistentScene());
    prefab->SetActive(was_active);
    s.rate_me_panel = Ref<Object>(instance);
  }
  if (Object* panel = s.rate_me_panel.Get()) panel->SetActive(show);
}

// A positive star rates by itself after the delay unless the rate button comes first, and another
// positive star restarts the wait. A negative star only records the choice.
void RateMeModule::OnStarClicked(bool positive, float) {
  ModuleState& s = S();
  s.positive = positive;
  if (!positive) return;
  StopDelayedRating();
  s.d_rate = CoroutineHandler::Start(CoroutineHandler::WaitThenCall(kDelayedRatingSeconds, [] {
    // Cleared first, so that StopDelayedRating, reached through OnRateClicked, does not stop the
    // coroutine that is making this call.
    S().d_rate = 0;
    OnRateClicked();
  }));
}

void RateMeModule::OnRateClicked() {
  StopDelayedRating();
  ModuleState& s = S();
  const bool positive = s.positive;
  if (positive) {
    // The copy in memory rises together with the saved count, because IsValidEvaluation reads only
    // the copy.
    SetVal(positive_var, ++s.positive_val);
    RateApplication();
  } else {
    SetVal(negative_var, ++s.negative_val);
  }
  ShowDialogue(false, false, true);
  // Sent after hiding, so that listeners already find the dialogue closed; the scene offer
  // completes on this event.
  OnCloseDialogue().Invoke(positive);
}

void RateMeModule::OnClosed() {
  ModuleState& s = S();
  // Closing after a positive star counts as that rating, at once and without the rest of the
  // delay. Closing after a negative star, or after none, counts as a close.
  if (s.positive) return OnRateClicked();
  SetVal(closed_var, ++s.closed_val);
  ShowDialogue(false, false, true);
  OnCloseDialogue().Invoke(false);
}

void RateMeModule::RateApplication() {
  const std::string url = ConstSettings::GetApplicationMarketURL();
  // An address of fewer than two characters counts as missing. The positive rating has already
  // been saved by then, so the dialogue still stops being offered.
  if (url.size() < 2) {
    Log::Error("RateMeDialogue: package_name is empty");
    return;
  }
  Log::Info(fmt::format("RateMeDialogue: open URL={}", url));
  Application::GetPlatform().GetDevice().OpenUrl(url);
}

void RateMeModule::SetVal(std::string_view key, int value) {
  Application::GetPlatform().GetSettings().SetInt(key, value);
  NextFrameCall::SavePrefs();
}

}  // namespace engine::rate_me
