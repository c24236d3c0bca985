/*
 * Drives the controls that show or change the language: text labels, the flag button, the toggles
 * it spawns and the sliding panel that holds them. A change made through Languages or by switching
 * a toggle on goes to LocalizationManager, and the enabled controls then update themselves. The
 * fixtures build their objects in code and enable them once the fields are set, since the controls
 * read those fields on being enabled. The tests start in Russian and compare what the controls
 * show before and after a change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/localization/lang_button.h"
#include "content/localization/lang_toggle.h"
#include "content/localization/language_choice.h"
#include "content/localization/language_text_key.h"
#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "content/localization/localization_rig.h"
#include "content/localization/sliding_panel.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_components.h"

namespace engine {
namespace {

using Languages::Language;

struct LanguageControlsTest : ::testing::Test {
  testing::LocalizationRig rig;
  // The rig is a member, so it is fully built before this body sets up the manager.
  LanguageControlsTest() { LocalizationManager::Initialize(std::make_unique<LocalizationResources>()); }

  static Object* Label(const std::string& text) {
    Object* o = Object::Create("Label");
    o->AddComponent<ui::RectTransform>();
    o->AddComponent<ui::Text>()->Value = text;
    return o;
  }
  // A label set up as scene data would be: fields first, then enabled.
  static Object* Keyed(const std::string& text, const std::string& key) {
    Object* o = Label(text);
    o->SetActive(false);
    o->AddComponent<LanguageTextKey>()->text_key = key;
    o->SetActive(true);
    return o;
  }
};

TEST_F(LanguageControlsTest, LabelsFollowTheLanguageAndAMissingKeyKeepsTheLabelsOwnText) {
  Object* play = Label("");
  // Given no key, this label still ends up with the same text as the one keyed play_btn.
  play->AddComponent<LanguageText>();
  Object* keyed = Keyed("Sleep tight", "no_such_key");
  Object* known = Keyed("", "play_btn");

  EXPECT_EQ(play->GetComponent<ui::Text>()->Value, "Играть");
  EXPECT_EQ(known->GetComponent<ui::Text>()->Value, "Играть");
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(play->GetComponent<ui::Text>()->Value, "Play");
  EXPECT_EQ(known->GetComponent<ui::Text>()->Value, "Play");
  EXPECT_EQ(keyed->GetComponent<ui::Text>()->Value, "Sleep tight");

  known->SetActive(false);  // a disabled label stops listening
  Languages::SetLanguage(Language::Russian);
  // Keeps the English text it had when it was disabled, while the label still listening goes back
  // to Russian.
  EXPECT_EQ(known->GetComponent<ui::Text>()->Value, "Play");
  EXPECT_EQ(play->GetComponent<ui::Text>()->Value, "Играть");
}

TEST_F(LanguageControlsTest, TheButtonShowsTheFlagAndNativeCaptionOfTheCurrentLanguage) {
  Object* caption = Label("");
  Object* button = Object::Create("LangButton");
  button->AddComponent<ui::RectTransform>();
  auto* image = button->AddComponent<ui::Image>();
  button->SetActive(false);
  auto* lang = button->AddComponent<LangButton>();
  // A flag's language comes from its file name without folder and extension. "Flag" matches none,
  // so it is logged once and the other two entries still work.
  lang->lang_array = {"ui/flags/English.png", "ui/flags/russian.png", "ui/flags/Flag.png"};
  lang->language_text = Ref<ui::Text>(caption->GetComponent<ui::Text>());
  button->SetActive(true);

  EXPECT_EQ(image->Source, "ui/flags/russian.png");  // names count in any case
  EXPECT_EQ(caption->GetComponent<ui::Text>()->Value, "Язык: Русский");
  EXPECT_EQ(rig.LogLines("LangButton: Key are not language Flag").size(), 1u);
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(image->Source, "ui/flags/English.png");
  EXPECT_EQ(caption->GetComponent<ui::Text>()->Value, "Language: English");
  // A language without a flag gives an empty path and a log line, not another language's picture.
  EXPECT_EQ(lang->GetLangSprite(Language::German), "");
  EXPECT_EQ(rig.LogLines("No language icon for German").size(), 1u);
}

TEST_F(LanguageControlsTest, OneOfferedLanguageHidesTheSettingsGroup) {
  // With Russian as the single choice there is nothing to switch to, so enabling the button hides
  // the group it points to.
  QIVSettings::Settings().available_languages = {30};
  Object* group = Object::Create("Settings");
  Object* button = Object::Create("LangButton");
  button->SetActive(false);
  button->AddComponent<LangButton>()->parentSettings = Ref<Object>(group);
  button->SetActive(true);
  EXPECT_FALSE(group->ActiveSelf());
}

// The template's toggle names no language of its own, and its flag is a child picture.
constexpr const char* kToggleTemplate = R"(objects:
  - name: LangToggleTemplate
    scale: [2, 2, 2]
    components:
      - RectTransform: {}
      - Image: {}
      - Toggle: {Target: LangToggleTemplate/Flag}
      - LangToggle: {}
    children:
      - name: Flag
        components:
          - RectTransform: {}
          - Image: {}
)";

TEST_F(LanguageControlsTest, SpawnedTogglesFollowTheFlagsInOrderAndJoinTheListsGroup) {
  ComponentRegistry& registry = ComponentRegistry::Get();
  // The registry is shared by the whole process, so another test may have filled it already.
  // Canvas stands for the whole set of UI components here.
  if (!registry.Find("Canvas")) ui::RegisterUiComponents(registry);
  if (!registry.Find("LangToggle")) registry.Register<LangToggle>("LangToggle");
  rig.Write("ui/lang_toggle.yaml", kToggleTemplate);

  Object* list = Object::Create("List");
  list->AddComponent<ui::RectTransform>();
  list->AddComponent<ui::ToggleGroup>();
  // A child left from before: it survives the call without a template and must be gone after the
  // real one.
  Object::Create("Old")->SetParent(list, false);
  Object* button = Object::Create("LangButton");
  button->SetActive(false);
  auto* lang = button->AddComponent<LangButton>();
  // Russian first and German (not offered) last: the flags' order, not the languages' numbers.
  lang->lang_array = {"ui/flags/Russian.png", "ui/flags/Flag.png", "ui/flags/English.png",
                      "ui/flags/german.png"};
  lang->toggles_parrent = Ref<Object>(list);
  button->SetActive(true);

  lang->SpawnToggles();  // without a template it does nothing
  EXPECT_EQ(list->ChildCount(), 1u);
  lang->toggle_prefab = "ui/lang_toggle";
  lang->SpawnToggles();
  rig.Frames(1);

  std::vector<std::string> names;
  for (size_t i = 0; i < list->ChildCount(); ++i) names.push_back(list->Child(i)->Name());
  // Old has been replaced, and Flag.png has no toggle because its name is not a language.
  EXPECT_EQ(names, (std::vector<std::string>{"Russian", "English", "German"}));
  Object* russian = list->Find("Russian");
  Object* english = list->Find("English");
  EXPECT_EQ(russian->Find("Flag")->GetComponent<ui::Image>()->Source, "ui/flags/Russian.png");
  EXPECT_EQ(english->Find("Flag")->GetComponent<ui::Image>()->Source, "ui/flags/English.png");
  // The template is scaled by 2, so a scale of 1 shows that spawning resets it.
  EXPECT_EQ(english->GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_TRUE(english->ActiveSelf());
  EXPECT_FALSE(list->Find("German")->ActiveSelf());  // a language not offered hides its toggle
  EXPECT_TRUE(russian->GetComponent<ui::Toggle>()->IsOn);

  // Switching the toggle on is enough to change the language; the test does not call SetLanguage.
  english->GetComponent<ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  EXPECT_FALSE(russian->GetComponent<ui::Toggle>()->IsOn);  // one group keeps one language on
}

// A panel 300 wide that slides out to the right, over a vertical list of toggles 100 high each
// in a view 100 high.
struct SlidingPanelTest : LanguageControlsTest {
  Object* panel = nullptr;
  SlidingPanel* sliding = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ui::RectTransform* content = nullptr;

  // Builds the panel inactive and enables it at the end, so the components first run with the
  // whole tree in place. Another call builds a new panel and points the members at that one.
  void Build(const std::vector<Language>& toggles) {
    panel = Object::Create("Panel");
    panel->SetActive(false);
    panel->AddComponent<ui::RectTransform>()->SizeDelta = {300, 100};
    Object* view = Object::Create("View");
    view->SetParent(panel, false);
    view->AddComponent<ui::RectTransform>()->SizeDelta = {300, 100};
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->Movement = ui::MovementType::kUnrestricted;  // no screen lays it out here
    Object* list = Object::Create("List");
    list->SetParent(view, false);
    content = list->AddComponent<ui::RectTransform>();
    // Five toggles make the list 500 high in a view of 100, which leaves 400 to scroll.
    content->SizeDelta = {300, 100.0f * toggles.size()};
    content->AnchorMin = content->AnchorMax = content->Pivot = {0.5f, 1};  // hangs from the view's top
    scroll->Content = Ref<ui::RectTransform>(content);
    for (Language lang : toggles) {
      Object* t = Object::Create(std::string(EnumName(lang)));
      t->SetParent(list, false);
      t->AddComponent<ui::RectTransform>();
      t->AddComponent<ui::Toggle>();
      t->AddComponent<LangToggle>()->lang = lang;
    }
    sliding = panel->AddComponent<SlidingPanel>();
    // Slides along x by the panel's own width, so X() runs from 0 when closed to 300 when fully
    // open.
    sliding->slide_direction = {1, 0};
    panel->SetActive(true);
    rig.Frames(1);
  }
  float X() const { return panel->GetComponent<ui::RectTransform>()->AnchoredPosition.x; }
};

TEST_F(SlidingPanelTest, OpeningScrollsTheListToTheCurrentLanguage) {
  QIVSettings::Settings().available_languages = {10, 30, 15, 14, 34};
  QIVSettings::Settings().locale_text_format = TextFormat::none;  // voices only, so every language loads
  struct Case {
    std::vector<Language> toggles;
    Language current;
    float expected_y;  // 1 - normalised position, in units of the list's free travel
  };
  // French is at index 3 of five, so its position is 3 / 4 = 0.75 and the content moves by 0.75 *
  // 400 = 300. A single toggle leaves no travel: GetScrollPos gives 1 and the content stays at 0.
  const std::vector<Case> cases = {
      {{Language::English, Language::Russian, Language::German, Language::French, Language::Spanish},
       Language::French,
       0.75f},
      {{Language::Russian}, Language::Russian, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggles.size());
    // Set before the panel is built, so the toggles start with this language as the current one.
    Languages::SetLanguage(c.current);
    Build(c.toggles);
    sliding->ShowMenu();
    rig.Frames(2);
    // Clamped at zero, since a list no taller than the view has nothing to scroll.
    const float travel = std::max(content->SizeDelta.y - 100.0f, 0.0f);
    EXPECT_FLOAT_EQ(sliding->GetScrollPos(static_cast<int>(
                        std::find(c.toggles.begin(), c.toggles.end(), c.current) - c.toggles.begin())),
                    c.toggles.size() < 2 ? 1.0f : c.expected_y);
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, c.toggles.size() < 2 ? 0.0f : c.expected_y * travel);
  }
}

TEST_F(SlidingPanelTest, ATapDuringTheSlideTurnsItBackFromWhereItStands) {
  Build({Language::English, Language::Russian});
  sliding->ShowMenu();
  // Stops partway. The wide bounds below ask only that the panel is clearly between its ends, not
  // for an exact easing curve.
  rig.Seconds(0.25);
  const float reached = X();
  EXPECT_GT(reached, 50);
  EXPECT_LT(reached, 250);
  sliding->ShowMenu();
  // IsShown reports the direction just chosen, so it is already false while the panel is still far
  // out.
  EXPECT_FALSE(sliding->IsShown());
  rig.Frames(1);
  // The way back starts at the reached position; a slide restarted from the open end would jump
  // towards 300 first.
  EXPECT_LT(X(), reached);
  // 0.6 seconds covers a whole slide, as the last step from 0 to 300 shows, so it is also enough
  // for this shorter return.
  rig.Seconds(0.6);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(sliding->IsMoving());
  sliding->ShowMenu();
  rig.Seconds(0.6);
  EXPECT_FLOAT_EQ(X(), 300);
}

TEST_F(SlidingPanelTest, ToggleOfALanguageNotOfferedSwitchesItselfOffAndChoosingOneSwitches) {
  Build({Language::English, Language::German, Language::Russian});
  EXPECT_FALSE(panel->Find("View")->Find("List")->Find("German")->ActiveSelf());
  // Three toggles were built, but German has switched itself off, which leaves English and
  // Russian.
  EXPECT_EQ(sliding->Children().size(), 2u);  // only active toggles count
  auto* russian = panel->Find("View")->Find("List")->Find("Russian")->GetComponent<ui::Toggle>();
  EXPECT_TRUE(russian->IsOn);  // the current language's toggle starts on
  panel->Find("View")->Find("List")->Find("English")->GetComponent<ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
}

}  // namespace
}  // namespace engine
