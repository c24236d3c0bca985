/*
 * Matches flag pictures to languages by file name and shows the flag and caption of the current
 * language. ParseIcons builds lang_icons_, which both the button's own flag and the toggles of
 * SpawnToggles are taken from. It holds indexes into lang_array, so a change to that array needs
 * another ParseIcons. While enabled, the button listens for loaded languages and SetSprite renews
 * what it shows.
 */
#include "content/localization/lang_button.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "content/localization/lang_toggle.h"
#include "content/localization/language_choice.h"
#include "content/localization/localization_manager.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

using Languages::Language;

// A language without an entry, English among them, gets the general caption that GetLangText
// builds from its enum name.
constexpr std::pair<Language, const char*> kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [member, caption] : kCaptions)
    if (member == lang) return caption;
  return fmt::format("Language: {}", EnumName(lang));
}

void LangButton::OnCreate() {
  if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
  // Stays null on an object without an image; SetSprite then changes the caption alone.
  img_ = GetComponent<ui::Image>();
  ParseIcons();
}

void LangButton::OnEnable() {
  // The event reports only languages loaded from now on, so the current one is shown first. This
  // also catches a change made while the button was disabled.
  SetSprite(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add(this, &LangButton::SetSprite);
}

void LangButton::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove(this, &LangButton::SetSprite); }

void LangButton::ParseIcons() {
  lang_icons_.clear();
  for (size_t i = 0; i < lang_array.size(); ++i) {
    if (lang_array[i].empty()) continue;
    // Folder and extension are dropped: "flags/Russian.png" gives "Russian", which must match the
    // enum's name.
    const std::string name = std::filesystem::path(lang_array[i]).stem().string();
    const Language lang = Utils::ToEnum(name, Language::None);
    if (lang == Language::None) {
      Log::Info(fmt::format("LangButton: Key are not language {}", name));
      continue;
    }
    // With flags of one language at indexes 0 and 3, the list keeps a single entry in the first
    // one's position, pointing at 3, so SpawnToggles makes one toggle for it.
    auto known = std::ranges::find(lang_icons_, lang, &std::pair<Language, size_t>::first);
    if (known != lang_icons_.end()) {
      known->second = i;  // a later flag of the same language takes the place of the earlier
    } else {
      lang_icons_.emplace_back(lang, i);
    }
  }
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || toggle_prefab.empty()) return;
  std::vector<SceneError> errors;
  const Object* prefab = SceneFile::Template(toggle_prefab, errors);
  if (!prefab) {
    Log::Error(fmt::format("LangButton: no toggle template {}", toggle_prefab));
    return;
  }
  // Lets the panel be filled before OnCreate has parsed the flags; a list that is already there is
  // used as it is.
  if (lang_icons_.empty()) ParseIcons();
  Object& parent = *toggles_parrent;
  World& world = World::Get();
  for (size_t i = 0; i < parent.ChildCount(); ++i) world.Destroy(*parent.Child(i));
  ui::ToggleGroup* group = parent.GetComponent<ui::ToggleGroup>();
  for (const auto& [lang, index] : lang_icons_) {
    // The copy's hooks wait until it knows its language, as they would for scene data: a toggle
    // that woke with the template's language could switch itself off before it is told its own.
    world.SuspendHooks();
    Object* copy = Instantiate(*prefab, &parent, false);
    copy->SetName(std::string(EnumName(lang)));
    copy->GetTransform().SetLocalScale(glm::vec3(1));
    if (auto* toggle = copy->GetComponent<ui::Toggle>()) {
      // The flag goes on the toggle's target graphic or, when none is set, on a graphic of the
      // copy itself; one that is not an image is left alone.
      ui::Graphic* target = toggle->Target ? toggle->Target.Get() : copy->GetComponent<ui::Graphic>();
      if (auto* image = dynamic_cast<ui::Image*>(target)) image->Source = lang_array[index];
      if (auto* lang_toggle = copy->GetComponent<LangToggle>()) lang_toggle->lang = lang;
      if (group) toggle->Group = Ref<ui::ToggleGroup>(group);
    }
    // Balances the SuspendHooks at the top of the loop body, so nothing in between may leave the
    // body early. RunHooks then wakes the copy with its language, picture and group in place.
    world.ResumeHooks();
    world.RunHooks(*copy);
  }
}

std::string LangButton::GetLangSprite(Language lang) const {
  auto it = std::ranges::find(lang_icons_, lang, &std::pair<Language, size_t>::first);
  if (it == lang_icons_.end()) {
    Log::Error(fmt::format("No language icon for {}", EnumName(lang)));
    return {};
  }
  return lang_array[it->second];
}

void LangButton::SetSprite(Language lang) {
  if (img_) {
    // A language without a flag keeps the previous picture, while the caption below still changes.
    if (std::string flag = GetLangSprite(lang); !flag.empty()) img_->Source = flag;
  }
  if (language_text) language_text->Value = GetLangText(lang);
}

}  // namespace engine
