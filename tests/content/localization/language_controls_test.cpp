#include <gtest/gtest.h>

#include "content/localization/lang_button.h"
#include "content/localization/language_choice.h"
#include "content/localization/language_text_key.h"
#include "content/localization/localization_manager.h"
#include "content/localization/localization_resources.h"
#include "content/localization/localization_rig.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Languages::Language;

struct LanguageControlsTest : ::testing::Test {
  testing::LocalizationRig rig;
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
  lang->lang_array = {"ui/flags/English.png", "ui/flags/russian.png", "ui/flags/Flag.png"};
  lang->language_text = Ref<ui::Text>(caption->GetComponent<ui::Text>());
  button->SetActive(true);

  EXPECT_EQ(image->Source, "ui/flags/russian.png");  // names count in any case
  EXPECT_EQ(caption->GetComponent<ui::Text>()->Value, "Язык: Русский");
  EXPECT_EQ(rig.LogLines("LangButton: Key are not language Flag").size(), 1u);
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(image->Source, "ui/flags/English.png");
  EXPECT_EQ(caption->GetComponent<ui::Text>()->Value, "Language: English");
  EXPECT_EQ(lang->GetLangSprite(Language::German), "");
  EXPECT_EQ(rig.LogLines("No language icon for German").size(), 1u);
}

TEST_F(LanguageControlsTest, OneOfferedLanguageHidesTheSettingsGroup) {
  QIVSettings::Settings().available_languages = {30};
  Object* group = Object::Create("Settings");
  Object* button = Object::Create("LangButton");
  button->SetActive(false);
  button->AddComponent<LangButton>()->parentSettings = Ref<Object>(group);
  button->SetActive(true);
  EXPECT_FALSE(group->ActiveSelf());
}

}  // namespace
}  // namespace engine
