/*
 * Checks warning panels from opening to removal: which one counts as current, how closing is
 * timed, how panels stack with the curtain and other views, and what their buttons, check box and
 * indicator do. Show makes a panel and returns it, and the setters return it again so that calls
 * can be chained. HideMessage marks it disposed at once, or after a delay, and the object is
 * removed half a second later. The tests hold panels in a Ref, which turns false once the object
 * is gone, to tell closing from removed.
 */
#include "framework/panels/warning_panel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/panels/panels_fixture.h"
#include "framework/services/service_container.h"
#include "framework/settings/framework_language.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/service_fade.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

using testing::PanelsTest;

struct WarningPanelTest : PanelsTest {
  // The paths follow the object names in the panel template, so renaming a child there means
  // changing them here.
  static Object* Part(WarningPanel& panel, std::string_view path) { return panel.GetObject().Find(path); }
  static std::string MessageOf(WarningPanel& panel) {
    return Part(panel, "Panel/Message")->GetComponent<ui::Text>()->Value;
  }
};

TEST_F(WarningPanelTest, EachShowMakesANewPanelAndHideClosesOnlyTheNewest) {
  Ref<WarningPanel> older(&WarningPanel::Show("first", false, false));
  Ref<WarningPanel> newer(&WarningPanel::Show("second", false, false));
  ASSERT_NE(older.Get(), newer.Get());
  EXPECT_EQ(WarningPanel::Current(), newer.Get());
  EXPECT_EQ(MessageOf(*older), "first");

  WarningPanel::Hide();
  // Hiding the newest panel leaves no current one, though the older panel is still open.
  EXPECT_FALSE(WarningPanel::IsShown()) << "the older panel is no longer the current one";
  driver.Seconds(0.6);
  EXPECT_FALSE(newer);
  ASSERT_TRUE(older);
  EXPECT_TRUE(older->GetObject().ActiveInHierarchy());
}

TEST_F(WarningPanelTest, ClosingTakesHalfASecondOfRealTimeEvenPausedAndHappensOnce) {
  WarningPanel& panel = WarningPanel::Show("paused", false, false);
  Ref<WarningPanel> ref(&panel);
  // With game time stopped, progress in the steps below has to come from real time.
  Time::SetScale(0);
  panel.HideMessage();
  // The second call must not restart the closing: the panel is still there after 0.4 s and gone by
  // 0.6 s, counted from the first.
  panel.HideMessage();
  EXPECT_TRUE(panel.IsDisposed());
  driver.Seconds(0.4);
  EXPECT_TRUE(ref) << "the Hide animation still plays";
  driver.Seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(WarningPanelTest, ADelayedCloseCountsRealSecondsThroughAPause) {
  // The two second delay comes before the usual half second of closing. The panel is untouched at
  // 1.9 s, disposed by 2.1 s and gone by 2.7 s.
  Ref<WarningPanel> ref(&WarningPanel::Show("soon", false, false).HideMessage(2));
  Time::SetScale(0);
  driver.Seconds(1.9);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(ref->IsDisposed());
  driver.Seconds(0.2);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->IsDisposed());
  driver.Seconds(0.6);
  EXPECT_FALSE(ref);
}

TEST_F(WarningPanelTest, BelowTheFadeAPanelLiesUnderTheCurtainAndAboveItOverEverything) {
  // Puts the curtain on the service canvas first, so the panels have something to be sorted
  // against.
  ServiceFade::FadeScreen(1, 0, nullptr);
  Object& canvas = ServiceContainer::Canvas();
  WarningPanel& below = WarningPanel::Show(false, true);
  // Children are drawn in order, so the first lies beneath the curtain and the last lies over
  // everything else on the canvas.
  EXPECT_EQ(canvas.Child(0), &below.GetObject());
  WarningPanel& above = WarningPanel::Show(true, true);
  EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), &above.GetObject());
}

TEST_F(WarningPanelTest, OnlyAPanelBelowTheFadeTakesPartInTheOrderedViews) {
  WarningPanel& above = WarningPanel::Show("above", true, true);
  WarningPanel& below = WarningPanel::Show("below", false, true);
  EXPECT_FALSE(OrderedViewsManager::Contains(&above));
  EXPECT_TRUE(OrderedViewsManager::Contains(&below));
  // This newer ordered view covers the one below it. The panel above the fade is not in the
  // manager, so it stays on.
  WarningPanel::Show("higher", false, true);
  EXPECT_TRUE(above.GetObject().ActiveSelf()) << "never hidden by a higher view";
  EXPECT_FALSE(below.GetObject().ActiveSelf());
  Ref<WarningPanel> lower(&below);
  // Closes the panel called "higher", the current one. Once it has been removed, the lower panel
  // is switched on and becomes current again.
  WarningPanel::Hide();
  driver.Seconds(0.6);
  EXPECT_TRUE(lower->GetObject().ActiveSelf()) << "shown again once the view above has gone";
  EXPECT_EQ(WarningPanel::Current(), lower.Get());
}

TEST_F(WarningPanelTest, TryLaterKeepsAnOpenPanelAsItIs) {
  WarningPanel& open = WarningPanel::Show("keep me", false, false);
  // The same panel comes back with its own text, so a general failure message does not replace
  // something more specific.
  EXPECT_EQ(&WarningPanel::ShowWarningTryLater(false, false), &open);
  EXPECT_EQ(MessageOf(open), "keep me");
  open.HideMessage();
  // A closing panel no longer counts as open, even though its object is still there, so a new one
  // is made.
  WarningPanel& fresh = WarningPanel::ShowWarningTryLater(false, false);
  EXPECT_NE(&fresh, &open);
  EXPECT_EQ(MessageOf(fresh), "Oh, something broken. Please try again later.");
}

TEST_F(WarningPanelTest, PresetsSpeakRussianOnlyToRussian) {
  struct Case {
    LanguageNumber language;
    const char* please_wait;
    const char* update_title;
  };
  const Case cases[] = {
      {FrameworkLanguage::kRussian, "Пожалуйста, подождите", "Вышло важное обновление!"},
      {14, "S'il vous plaît, attendez", "Update is available!"},  // French has only its please-wait
      {FrameworkLanguage::kNone, "Please wait", "Update is available!"},
  };
  for (const Case& c : cases) {
    // Set before the panels are made, because the language is looked up as the text is filled in.
    FrameworkLanguage::SetLanguageSource([&c] { return c.language; });
    WarningPanel& wait = WarningPanel::ShowPleaseWait(false, false);
    EXPECT_EQ(MessageOf(wait), c.please_wait);
    WarningPanel& update = WarningPanel::ShowUpdateApplication();
    EXPECT_EQ(Part(update, "Panel/Title")->GetComponent<ui::Text>()->Value, c.update_title);
    EXPECT_TRUE(Part(update, "Panel/Answers/Accept")->ActiveSelf());
    // The update notice can be accepted but offers no button to turn it down.
    EXPECT_FALSE(Part(update, "Panel/Answers/Cancel")->ActiveSelf());
    wait.HideMessage();
    update.HideMessage();
  }
}

TEST_F(WarningPanelTest, PleaseWaitClosesOnATapOutsideTheCardOnly) {
  Ref<WarningPanel> panel(&WarningPanel::ShowPleaseWait(false, false));
  driver.Seconds(0.5);
  // Middle uses the last layout, so frames have to run before the tap or the card would have no
  // place on the screen yet.
  Tap(Middle(*Part(*panel, "Panel")));
  EXPECT_FALSE(panel->IsDisposed()) << "a tap on the card";
  Tap({40, 40});
  EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(WarningPanelTest, AcceptAndCancelRunTheirActionsThenCloseAndThePictureCountsAsAccept) {
  std::vector<std::string> heard;
  auto open = [&] {
    // The second argument says whether the answer also closes the panel. The later OnCancel with
    // no action leaves the earlier one in place, as the "cancel" heard at the end shows.
    return Ref<WarningPanel>(&WarningPanel::ShowNoConnection(false, false)
                                  .OnAccept([&] { heard.push_back("accept"); }, false)
                                  .OnCancel([&] { heard.push_back("cancel"); }, true)
                                  .OnCancel(nullptr, true));
  };
  Ref<WarningPanel> panel = open();
  driver.Seconds(0.5);
  Tap(Middle(*Part(*panel, "Panel/Picture")));
  Tap(Middle(*Part(*panel, "Panel/Answers/Accept")));
  EXPECT_FALSE(panel->IsDisposed()) << "accept was not asked to close";
  Tap(Middle(*Part(*panel, "Panel/Answers/Cancel")));
  EXPECT_TRUE(panel->IsDisposed());
  // The picture gives the first "accept" and the button the second; both reach the test because
  // neither closes the panel.
  EXPECT_EQ(heard, (std::vector<std::string>{"accept", "accept", "cancel"}));
}

TEST_F(WarningPanelTest, TheCheckBoxStartsAsAskedAndAnEmptyLabelHidesIt) {
  WarningPanel& panel = WarningPanel::Show(true, false);
  std::vector<bool> changes;
  panel.SetToggle(
      "Using WiFi only", [&](bool on) { changes.push_back(on); }, false);
  // Starts as true so that reading back false proves the value was written.
  bool value = true;
  ASSERT_TRUE(panel.TryGetToggleValue(value));
  EXPECT_FALSE(value);
  EXPECT_TRUE(changes.empty()) << "the first state is set before anyone listens";
  Part(panel, "Panel/Toggle")->GetComponent<ui::Toggle>()->SetIsOn(true);
  EXPECT_EQ(changes, std::vector<bool>{true});
  panel.SetToggle("", nullptr, false);
  // An empty label switches the whole box off, not just its text.
  EXPECT_FALSE(Part(panel, "Panel/Toggle")->ActiveSelf());
}

TEST_F(WarningPanelTest, TheEndlessIndicatorSweepsToAndFroUntilAProgressTakesOver) {
  WarningPanel& panel = WarningPanel::Show("wait", false, false).SetEndlessProgress(true);
  auto* indicator = Part(panel, "Panel/Waiting")->GetComponent<ui::Image>();
  EXPECT_TRUE(panel.EndlessProcessEnabled());
  float lowest = 1, highest = 0;
  const bool start_direction = indicator->FillClockwise;
  bool mirrored = false;
  // Long enough for the fill to run up and down. The limits of 0.05 and 0.95 leave room because
  // the fill is read once a frame and may not be caught exactly at an end.
  for (int i = 0; i < 150; ++i) {
    driver.Frame();
    lowest = std::min(lowest, indicator->FillAmount);
    highest = std::max(highest, indicator->FillAmount);
    mirrored = mirrored || indicator->FillClockwise != start_direction;
  }
  EXPECT_LT(lowest, 0.05f);
  EXPECT_GT(highest, 0.95f);
  EXPECT_TRUE(mirrored);

  panel.SetProgress(0.3f);
  // The extra frames would let a sweep that was still running overwrite the 0.3.
  driver.Frames(10);
  EXPECT_FALSE(panel.EndlessProcessEnabled());
  EXPECT_FLOAT_EQ(indicator->FillAmount, 0.3f);
  panel.HideProgressIndicator();
  EXPECT_FALSE(indicator->GetObject().ActiveSelf());
}

TEST_F(WarningPanelTest, HiddenByTheViewsItComesBackAsTheCurrentPanelWithItsIndicator) {
  // Passing false does not switch the indicator off: the fill is seen moving at the end of the
  // test.
  Ref<WarningPanel> older(&WarningPanel::Show("older", false, true).SetEndlessProgress(false));
  WarningPanel::Show("newer", false, true);
  // The manager's call is made by hand here, so the hiding and showing can be checked apart from
  // the order of the views.
  older->OnVisibilityChanged(false);
  EXPECT_FALSE(older->GetObject().ActiveSelf());
  older->OnVisibilityChanged(true);
  EXPECT_TRUE(older->GetObject().ActiveSelf());
  // Coming back makes the older panel current although "newer" was shown after it.
  EXPECT_EQ(WarningPanel::Current(), older.Get());
  auto* indicator = Part(*older, "Panel/Waiting")->GetComponent<ui::Image>();
  const float before = indicator->FillAmount;
  driver.Frames(5);
  EXPECT_NE(indicator->FillAmount, before) << "the indicator runs again";
  older->HideMessage();
  older->OnVisibilityChanged(true);
  EXPECT_NE(WarningPanel::Current(), older.Get()) << "a closing panel never becomes current again";
}

TEST(WarningPanelWithoutTemplate, TheStandInAnswersEveryCallAndDoesNothing) {
  TempFolder empty;
  testing::FrameworkDriver driver(empty.Path());
  // With no template in the folder, Show still returns a panel that takes the whole chain, so
  // callers need no check of their own.
  WarningPanel& panel = WarningPanel::ShowPleaseWait(false, true)
                            .SetTitle("t")
                            .SetToggle("box", nullptr, true)
                            .OnAccept([] {}, true)
                            .OnCancel(nullptr, true)
                            .SetImage("ui/Nointernet.png", true)
                            .SetProgress(0.5f)
                            .HideProgressIndicator();
  EXPECT_TRUE(panel.IsEmptyPrefab());
  // The component sits directly on the shared service object, so closing may remove the component
  // but must leave that object alone.
  EXPECT_EQ(&panel.GetObject(), &ServiceContainer::GameObject());
  bool value = false;
  // There is no box to read, even though SetToggle was called in the chain.
  EXPECT_FALSE(panel.TryGetToggleValue(value));
  EXPECT_EQ(driver.LogLines("Prefab not found to path WarningPanel").size(), 1u);
  EXPECT_TRUE(driver.LogLines("Warning Panel progress").empty()) << "nothing to reach for, nothing to fail";
  Ref<WarningPanel> ref(&panel);
  panel.HideMessage();
  driver.Frame();
  EXPECT_FALSE(ref) << "the stand-in goes at once";
  EXPECT_NE(ServiceContainer::GameObject().Name(), "") << "the container stays";
}

}  // namespace
}  // namespace engine
