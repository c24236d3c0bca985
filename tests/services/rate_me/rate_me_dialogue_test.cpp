/*
 * Plays through the rating dialogue on the frame loop: it finds parts by path, taps them with
 * pointer events and reads the settings, the opened pages and the close events. Component types
 * are registered once for the suite, Start makes a fresh phone, and Open shows the dialogue, which
 * has to come before any use of Part or Tap. A second, smaller fixture writes its own resource
 * folder and checks which text and which clip are chosen for the stored language.
 */
#include "services/rate_me/rate_me_module.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "framework/framework_driver.h"
#include "framework/ui/framework_components.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "services/rate_me/close_button.h"
#include "services/rate_me/panel_script.h"
#include "services/rate_me/rate_button_script.h"
#include "services/rate_me/star_script.h"
#include "services/rate_me/text_script.h"

namespace engine::rate_me {
namespace {

// The registry is shared through Get, and other code may have filled it already, so one name
// stands for each group: if PanelScript is found, the five types below count as registered.
void RegisterDialogueComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  if (!r.Find("Canvas")) ui::RegisterUiComponents(r);
  if (!r.Find("WarningPanel")) RegisterFrameworkComponents(r);
  if (r.Find("PanelScript")) return;
  r.Register<PanelScript>("PanelScript");
  r.Register<StarScript>("StarScript");
  r.Register<RateButtonScript>("RateButtonScript");
  r.Register<CloseButton>("CloseButton");
  r.Register<TextScript>("TextScript");
}

// The game's own dialogue, as the overlay, on an Android phone, tapped through the pointer
// dispatch on the real frame loop.
struct RateMeDialogueTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterDialogueComponents(); }

  std::unique_ptr<testing::FrameworkDriver> driver;
  std::vector<bool> closes;  // what each close told

  struct Listener : Tracked {
    // A nested struct has no access to the fixture object around it, so Start points this at
    // closes before it subscribes.
    std::vector<bool>* heard = nullptr;
    void Closed(bool positive) { heard->push_back(positive); }
  } listener;

  void SetUp() override { Start(); }
  // A fresh phone and data folder; also for each case of a table.
  void Start() {
    // Destroys the old driver before the next one is made; the assignment alone would build the
    // new driver while the old one still lives.
    driver.reset();
    driver = std::make_unique<testing::FrameworkDriver>();
    closes.clear();
    driver->Platform().GetDevice().GetFacts().platform_name = "android";
    driver->Platform().GetDevice().GetFacts().application_id = "com.example.lamplight";
    Application::SetScreenSize(1280, 720);
    listener.heard = &closes;
    // Start runs again for each row of a table, yet the tests expect one entry for each close, so
    // no earlier subscription may still be live.
    RateMeModule::OnCloseDialogue().Add(&listener, &Listener::Closed);
    driver->Frame();
  }
  void Open() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    driver->Frames(2);
  }
  // Looks in the persistent scene and not in the active one; the path starts below RateMeCanvas.
  Object& Part(std::string_view path) {
    Object* root = World::Get().PersistentScene()->FindRoot("RateMeCanvas");
    EXPECT_NE(root, nullptr);
    return *root->Find(path);
  }
  // Aims at the centre of the part: with a left edge of 100 and a width of 200, x is 100 + 200 *
  // 0.5 = 200. Press and release go out on separate frames, and both have been handled when Tap
  // returns.
  void Tap(std::string_view path) {
    const ui::UiRect rect = Part(path).GetComponent<ui::RectTransform>()->ScreenRect();
    const glm::vec2 at = rect.Min() + rect.Size() * 0.5f;
    using Type = platform::InputEvent::Type;
    auto& input = driver->Platform().GetInput();
    input.Push({.type = Type::PointerDown, .x = at.x, .y = at.y});
    driver->Frame();
    input.Push({.type = Type::PointerUp, .x = at.x, .y = at.y});
    driver->Frame();
  }
  float StarAlpha(int i) {
    return Part(fmt::format("Panel/Card/Stars/Star{}", i)).GetComponent<ui::Image>()->Tint.a;
  }
  bool RateAwake() { return Part("Panel/Card/Rate").GetComponent<ui::Button>()->Interactable; }
  int Stored(const char* key) { return driver->Platform().GetSettings().GetInt(key, 0); }
  size_t Opened() { return driver->Platform().GetDevice().OpenedUrls().size(); }
};

TEST_F(RateMeDialogueTest, APositiveStarLightsItsRowAndRatesASecondLaterOpeningTheStorePage) {
  Open();
  EXPECT_FALSE(RateAwake());
  Tap("Panel/Card/Stars/Star4");
  // Checks both sides at once: stars 1 to 4 must be fully opaque, and for star 5 the two
  // comparisons must both be false.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(StarAlpha(i) == 1.0f, i <= 4) << i;
  EXPECT_TRUE(RateAwake());
  // 0.8 s falls short of the second and 0.8 + 0.4 = 1.2 s is past it, so the rating has to happen
  // between the two checks, without a tap on Rate.
  driver->Seconds(0.8);
  EXPECT_TRUE(closes.empty()) << "rated before its second";
  driver->Seconds(0.4);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(Stored(RateMeModule::positive_var), 1);
  ASSERT_EQ(Opened(), 1u);
  EXPECT_NE(driver->Platform().GetDevice().OpenedUrls()[0].find("com.example.lamplight"), std::string::npos);
  EXPECT_FALSE(RateMeModule::IsVisible());
  EXPECT_FALSE(Part("Panel").ActiveInHierarchy());
  // One positive rating is enough to end the offers, while low ratings and plain closes need
  // several.
  EXPECT_FALSE(RateMeModule::IsValidEvaluation());
}

TEST_F(RateMeDialogueTest, NegativeRatingsAndClosesCountUntilTheirLimitsEndTheOffers) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;  // one dialogue
    const char* counter;
    int dialogues_to_limit;
  };
  const Case cases[] = {
      {"a low star, then rate", {"Panel/Card/Stars/Star2", "Panel/Card/Rate"}, RateMeModule::negative_var, 2},
      {"closed without a star", {"Panel/Card/Close"}, RateMeModule::closed_var, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters live in the settings, so only a fresh phone lets each row count from zero.
    Start();
    for (int n = 1; n <= c.dialogues_to_limit; ++n) {
      // Asked before each dialogue: with a limit of 2 it must hold while 0 and 1 are stored, and
      // fail once 2 is.
      EXPECT_TRUE(RateMeModule::IsValidEvaluation()) << n;
      Open();
      for (const char* tap : c.taps) Tap(tap);
      EXPECT_EQ(Stored(c.counter), n);
      EXPECT_FALSE(RateMeModule::IsVisible());
    }
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());
    EXPECT_EQ(Opened(), 0u);
    // Each dialogue reports one close, and as not positive: three times false for the second row.
    EXPECT_EQ(closes, std::vector<bool>(c.dialogues_to_limit, false));
  }
}

TEST_F(RateMeDialogueTest, ClosingAfterAPositiveStarCountsAsThePositiveRatingOnce) {
  Open();
  Tap("Panel/Card/Stars/Star5");
  // Comes before the rating's second is up, so the close itself completes the rating: the positive
  // counter rises and the closed counter does not. A delayed rating that still ran would add a
  // second entry to closes and a second opened page.
  Tap("Panel/Card/Close");
  driver->Seconds(1.5);  // the pending rating is gone with the close
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(Stored(RateMeModule::positive_var), 1);
  EXPECT_EQ(Stored(RateMeModule::closed_var), 0);
  EXPECT_EQ(Opened(), 1u);
}

TEST_F(RateMeDialogueTest, TheBackdropFadesInByRealTimeAndTheCardVanishesUnderAHigherView) {
  Open();
  auto& panel = *Part("Panel").GetComponent<PanelScript>();
  // After the two frames of Open the fade has barely begun; half a second later it stands at its
  // target and has switched itself off.
  EXPECT_LT(panel.img->Tint.a, 0.1f);
  driver->Seconds(0.5);
  EXPECT_FLOAT_EQ(panel.img->Tint.a, PanelScript::kTargetAlpha);
  EXPECT_FALSE(panel.animate);
  // Called directly, in place of a view stack with something above the panel; the panel answers by
  // scaling itself to zero.
  panel.OnVisibilityChanged(false);
  EXPECT_EQ(Part("Panel").GetTransform().LocalScale().x, 0.0f);
}

TEST_F(RateMeDialogueTest, OffThePhonesTheDialogueIsNeverShown) {
  driver->Platform().GetDevice().GetFacts().platform_name = "linux";
  EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, false));
  EXPECT_FALSE(RateMeModule::IsVisible());
}

// Texts and clips by language, from a resource folder of the test's own.
struct RateMeLanguagesTest : ::testing::Test {
  // Creates only the RateMeModuleRes folder, so the path has to lie in it. Binary mode keeps the
  // line ends exactly as given, which the mixed ones below depend on.
  static void Write(const TempFolder& root, const std::string& path, const std::string& text) {
    platform::MakeFolders(root.Path() + "/RateMeModuleRes");
    std::ofstream(root.Path() + "/" + path, std::ios::binary) << text;
  }
};

TEST_F(RateMeLanguagesTest, NeighboursFallBackToRussianThenEnglishAndAMissingClipToEnglish) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<const char*> clips;
    int language;  // the stored choice
    const char* want_text;
    const char* want_clip;
  };
  // Mixes three kinds of line end and adds an unknown language and a line without a name, neither
  // of which may disturb the rest. The Ukrainian text is a single space, which still counts as a
  // text of its own.
  const std::string all = "English:Rate us\r\nRussian:Оцените\rUkrainian: \nKlingon:nope\n:nothing\n";
  const std::string no_ukrainian = "English:Rate us\nRussian:Оцените\n";
  // The clip follows the language whose text was found, and a missing clip goes straight to
  // English: in the third row the text is Ukrainian's own, so the English clip is taken although a
  // Russian one is there. In the last row a name with a part after the language matches, while
  // ratemeRussian, without the underscore, does not.
  const Case cases[] = {
      {"Ukrainian with Russian",
       no_ukrainian,
       {"rateme_English", "rateme_Russian"},
       38,
       "Оцените",
       "rateme_Russian"},
      {"Ukrainian alone", "English:Rate us\n", {"rateme_English"}, 38, "Rate us", "rateme_English"},
      {"its own text, no clip", all, {"rateme_English", "rateme_Russian"}, 38, " ", "rateme_English"},
      {"a clip with a further part",
       no_ukrainian,
       {"rateme_English", "rateme_Russian_v2", "ratemeRussian"},
       30,
       "Оцените",
       "rateme_Russian_v2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder resources;
    Write(resources, "RateMeModuleRes/RateMeText.txt", c.text);
    for (const char* clip : c.clips) Write(resources, std::string("RateMeModuleRes/") + clip + ".opus", "x");
    // Made only when the files are in place, and anew for each row, because it takes that row's
    // folder as its resources.
    testing::FrameworkDriver driver(resources.Path());
    driver.Platform().GetSettings().SetInt("CurrentLanguage", c.language);
    EXPECT_EQ(RateMeModule::GetLocalisedText(), c.want_text);
    EXPECT_EQ(RateMeModule::GetLocalisedAudio(), std::string("RateMeModuleRes/") + c.want_clip + ".opus");
  }
}

}  // namespace
}  // namespace engine::rate_me
