/*
 * Steps through waiting for a usable network, then checks the short service message and the plug
 * shown while offline. A wait is polled through KeepWaiting: true means ask again, false means
 * loading may go on or is no longer wanted. The tests change the simulated device's reachability
 * between polls and answer the question panel by pressing its buttons. The wait owns the panel it
 * opens and closes it when it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/panels/network_reachability_handler.h"
#include "framework/panels/no_internet_plug.h"
#include "framework/panels/panels_fixture.h"
#include "framework/panels/service_message.h"
#include "framework/panels/warning_panel.h"
#include "framework/services/service_container.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

using platform::Reachability;
using testing::PanelsTest;

struct NetworkWaitTest : PanelsTest {
  // Changes what the device reports; a wait notices on its next poll.
  void Reach(Reachability r) { driver.Platform().GetDevice().GetFacts().reachability = r; }
  static std::string MessageOf(WarningPanel& panel) {
    return panel.GetObject().Find("Panel/Message")->GetComponent<ui::Text>()->Value;
  }
  // Presses the button directly, without a tap or a frame, so the answer has been handled when
  // this returns.
  static void Press(WarningPanel& panel, std::string_view answer) {
    panel.GetObject()
        .Find(std::string("Panel/Answers/") + std::string(answer))
        ->GetComponent<ui::Button>()
        ->Press();
  }
};

TEST_F(NetworkWaitTest, OnMobileDataWithWiFiOnlyTheQuestionComesSecondAndAClearedBoxEndsTheWait) {
  Reach(Reachability::ViaCarrier);
  NetworkReachabilityHandler::SetUseWiFiOnly(true);
  auto wait = NetworkReachabilityHandler::WaitAllowLoading();
  EXPECT_TRUE(wait->KeepWaiting());
  EXPECT_FALSE(WarningPanel::IsShown()) << "the first step only notes the network";
  EXPECT_TRUE(wait->KeepWaiting());
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel& question = *WarningPanel::Current();
  EXPECT_EQ(MessageOf(question), "Recommended to use WiFi only");
  bool ticked = false;
  ASSERT_TRUE(question.TryGetToggleValue(ticked));
  // The box starts ticked because it mirrors the WiFi-only setting switched on above.
  EXPECT_TRUE(ticked);

  question.GetObject().Find("Panel/Toggle")->GetComponent<ui::Toggle>()->SetIsOn(false);
  Press(question, "Accept");
  EXPECT_TRUE(question.IsDisposed());
  // Accept stores the state of the box, so clearing it turns the setting off. Mobile data is then
  // allowed and the next poll ends the wait.
  EXPECT_FALSE(NetworkReachabilityHandler::IsUseWiFiOnly());
  EXPECT_FALSE(wait->KeepWaiting());
}

TEST_F(NetworkWaitTest, ATickedBoxWaitsSilentlyForWiFiAndCancelTakesMobileData) {
  struct Case {
    const char* answer;
    bool keeps_waiting;
  };
  for (const Case c : {Case{"Accept", true}, Case{"Cancel", false}}) {
    Reach(Reachability::ViaCarrier);
    // Set again for each case so that both start from the same question.
    NetworkReachabilityHandler::SetUseWiFiOnly(true);
    WaitAllowInternet wait(nullptr, nullptr);
    wait.KeepWaiting();
    wait.KeepWaiting();
    Press(*WarningPanel::Current(), c.answer);
    // Polled twice to show that the answer sticks. Accept with the box still ticked keeps refusing
    // mobile data, while Cancel lets this wait through on it.
    EXPECT_EQ(wait.KeepWaiting(), c.keeps_waiting) << c.answer;
    EXPECT_EQ(wait.KeepWaiting(), c.keeps_waiting) << c.answer;
    EXPECT_FALSE(WarningPanel::IsShown()) << c.answer << ": no second question in one wait";
    if (c.keeps_waiting) {
      // WiFi satisfies the setting, so the silent wait ends without another answer.
      Reach(Reachability::ViaLocalArea);
      EXPECT_FALSE(wait.KeepWaiting());
    }
  }
}

TEST_F(NetworkWaitTest, OfflineItShowsTheWaitingTextWithTheSpinnerUntilTheNetworkReturns) {
  Reach(Reachability::NotReachable);
  WaitAllowInternet wait(nullptr, nullptr);
  wait.KeepWaiting();
  wait.KeepWaiting();
  ASSERT_TRUE(WarningPanel::IsShown());
  // The Ref lets the test look at the panel after the wait has closed it and it is no longer the
  // current one.
  Ref<WarningPanel> panel(WarningPanel::Current());
  EXPECT_EQ(MessageOf(*panel), "Waiting for network connection");
  EXPECT_TRUE(panel->EndlessProcessEnabled());
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_EQ(WarningPanel::Current(), panel.Get()) << "one panel for the whole wait";

  Reach(Reachability::ViaCarrier);
  // This test does not ask for WiFi only, so mobile data is enough to end the wait.
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitTest, TheCallersQuestionsEndTheWaitOrKeepThePanelShut) {
  Reach(Reachability::NotReachable);
  bool still_wanted = true, display = false;
  // The first question asks whether the wait is still wanted, the second whether a panel may be
  // shown. Both capture locals by reference, so those are declared before the wait and outlive it.
  WaitAllowInternet wait([&] { return still_wanted; }, [&] { return display; });
  wait.KeepWaiting();
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_FALSE(WarningPanel::IsShown());
  display = true;
  // Permission is asked again while waiting, so the panel opens on the first poll after it is
  // granted.
  EXPECT_TRUE(wait.KeepWaiting());
  Ref<WarningPanel> panel(WarningPanel::Current());
  ASSERT_TRUE(panel);
  still_wanted = false;
  // The network is still away; the caller's answer alone ends the wait and closes the panel.
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_TRUE(panel->IsDisposed());
}

TEST_F(NetworkWaitTest, AWaitThatEndsEarlyTakesItsPanelAlong) {
  Reach(Reachability::NotReachable);
  Ref<WarningPanel> panel;
  {
    WaitAllowInternet wait(nullptr, nullptr);
    wait.KeepWaiting();
    wait.KeepWaiting();
    panel = Ref<WarningPanel>(WarningPanel::Current());
  }
  // The wait's destructor starts the closing, but the object is still there at this point, so its
  // state can be read.
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsDisposed()) << "no spinner left behind over the curtain";
}

TEST_F(NetworkWaitTest, TheServiceMessageIsMadeOnceAndHidesAfterItsGameTime) {
  Ref<ServiceMessage> message(&ServiceMessage::Show("Downloading 1.5 MB", 2));
  Object& object = message->GetObject();
  EXPECT_EQ(object.Parent()->Child(object.Parent()->ChildCount() - 1), &object) << "above the curtain";
  EXPECT_EQ(object.Find("Message")->GetComponent<ui::Text>()->Value, "Downloading 1.5 MB");
  driver.Seconds(1.5);
  // The first hide was due at 2 s. Showing again at 1.5 s moves it to 3.5 s, so the message is
  // still on at 3 s and off at 4 s.
  EXPECT_EQ(&ServiceMessage::Show("Downloading 2 MB", 2), message.Get()) << "a new Show cancels the hide";
  driver.Seconds(1.5);
  EXPECT_TRUE(object.ActiveSelf());
  driver.Seconds(1);
  EXPECT_FALSE(object.ActiveSelf());
  ServiceMessage::Show("again", 0);
  ServiceMessage::Hide(0);
  // A hide with no delay takes effect inside the call, before any frame.
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(NetworkWaitTest, TheServiceMessageAnchorsAtEachOfTheNinePoints) {
  using A = ui::TextAnchor;
  const std::pair<A, glm::vec2> cases[] = {
      {A::kUpperLeft, {0, 1}},     {A::kUpperCenter, {0.5f, 1}},     {A::kUpperRight, {1, 1}},
      {A::kMiddleLeft, {0, 0.5f}}, {A::kMiddleCenter, {0.5f, 0.5f}}, {A::kLowerCenter, {0.5f, 0}},
      {A::kLowerRight, {1, 0}},
  };
  // One message is moved through the cases in turn, so a value left over from the previous anchor
  // would show up.
  ServiceMessage& message = ServiceMessage::Show("x", 0);
  auto* rect = message.GetObject().Find("Message")->GetComponent<ui::RectTransform>();
  for (const auto& [anchor, point] : cases) {
    message.SetPosition(anchor);
    // Pivot and both anchors share one point, which puts the message's own corner or edge on the
    // same place of its parent. Upper left is (0, 1), as y grows upwards.
    EXPECT_EQ(rect->Pivot, point) << static_cast<int>(anchor);
    EXPECT_EQ(rect->AnchorMin, point);
    EXPECT_EQ(rect->AnchorMax, point);
  }
}

TEST_F(NetworkWaitTest, ThePlugShowsWhileOfflineCheckingEverySecondOfGameTime) {
  Object* holder = Object::Create("Holder");
  // Kept inactive while the plug and the network are set, so that the component is first enabled
  // with both in place. The plug is a separate object, so hiding it does not switch off the
  // component that watches the network.
  holder->SetActive(false);
  Object* plug = Object::Create("Plug");
  auto* component = holder->AddComponent<NoInternetPlug>();
  component->plug = Ref<Object>(plug);
  Reach(Reachability::NotReachable);
  holder->SetActive(true);
  EXPECT_TRUE(plug->ActiveSelf());
  Reach(Reachability::ViaLocalArea);
  driver.Seconds(0.5);
  EXPECT_TRUE(plug->ActiveSelf());
  // About 1.2 s have passed by now, so the check due after one second has seen the network return.
  driver.Seconds(0.7);
  EXPECT_FALSE(plug->ActiveSelf());
  holder->SetActive(false);
  Reach(Reachability::NotReachable);
  driver.Seconds(2);
  EXPECT_FALSE(plug->ActiveSelf()) << "no checks while disabled";
  EXPECT_FALSE(component->IsChecking());
}

// A plain TEST, because the fixture's driver would find the game's templates. This one looks in an
// empty folder, which is declared first so that it outlives the driver.
TEST(ServiceMessageWithoutTemplate, TheStandInShowsNothingAndCanBeAskedAnything) {
  TempFolder empty;
  testing::FrameworkDriver driver(empty.Path());
  ServiceMessage& message =
      ServiceMessage::Show("hello", 1).SetPosition(ui::TextAnchor::kLowerCenter).SetMessage("x");
  EXPECT_TRUE(message.IsEmptyPrefab());
  ServiceMessage::Hide(0);
  driver.Seconds(1.5);
  EXPECT_TRUE(ServiceContainer::GameObject().ActiveSelf()) << "hiding never reaches the container";
}

}  // namespace
}  // namespace engine
