/*
 * Checks the stack that decides which ordered view is visible: views of the highest order show and
 * those below are hidden. Fake views record what OnVisibilityChanged() tells them, and many checks
 * compare the whole record, so a needless extra call fails as well. Forget() empties the records
 * between steps, so that a check covers just the step before it. Later tests change the stack in
 * the middle of a call, through views that throw, remove others or are destroyed.
 */
#include "framework/ui/ordered_views_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_interop.h"
#include "framework/framework_driver.h"

namespace engine {
namespace {

// Remembers what it was told; may act or throw while told.
struct View : IOrderedView {
  std::vector<bool> told;
  // Runs inside the notification, after the value is recorded and before any throw, so a test can
  // change the stack while it is being walked.
  std::function<void(bool)> also;
  bool throws = false;
  void OnVisibilityChanged(bool visible) override {
    told.push_back(visible);
    if (also) also(visible);
    if (throws) throw std::runtime_error("panel gone");
  }
  // Goes by the last value told. A view that was told nothing since Forget() counts as not shown,
  // even if it is on top.
  bool Shown() const { return !told.empty() && told.back(); }
};

using Told = std::vector<bool>;

struct OrderedViewsTest : ::testing::Test {
  testing::FrameworkDriver driver;
  View a, b, c, d;
  void Forget() {
    for (View* v : {&a, &b, &c, &d}) v->told.clear();
  }
};

TEST_F(OrderedViewsTest, EachViewOnTopHidesTheOnesBelowAndReAddingMovesOnlyAHiddenOne) {
  OrderedViewsManager::AddView(&a);
  OrderedViewsManager::AddView(&b);
  // A view added without an order gets the top order plus one, starting at 1 on an empty stack.
  EXPECT_EQ(OrderedViewsManager::OrderOf(&a), 1);
  EXPECT_EQ(OrderedViewsManager::OrderOf(&b), 2);
  EXPECT_EQ(a.told, (Told{true, false}));
  EXPECT_EQ(b.told, Told{true});

  Forget();
  OrderedViewsManager::AddView(&b);
  EXPECT_TRUE(a.told.empty() && b.told.empty()) << "the top view stays where it is";

  OrderedViewsManager::AddView(&a);
  // The hidden view moves above the top order 2 and so gets 3; its old place is given up.
  EXPECT_EQ(OrderedViewsManager::OrderOf(&a), 3);
  EXPECT_EQ(a.told, Told{true});
  EXPECT_EQ(b.told, Told{false});

  Forget();
  OrderedViewsManager::RemoveView(&a);
  EXPECT_EQ(b.told, Told{true}) << "the next order shows again";
  EXPECT_TRUE(a.told.empty()) << "a removed view is told nothing";
}

TEST_F(OrderedViewsTest, ViewAddedBelowTheTopIsLoggedAndOnlyItIsHidden) {
  OrderedViewsManager::AddView(&a, 5);
  Forget();
  OrderedViewsManager::AddView(&b, 2);
  EXPECT_EQ(b.told, Told{false});
  EXPECT_TRUE(a.told.empty());
  // The text ends with the view's full type name, so renaming the struct or its namespace changes
  // the expected line.
  EXPECT_EQ(driver
                .LogLines("Ordered Views: You added new View with low order and call hide. Your order: 2 < "
                          "top order: 5 of engine::(anonymous namespace)::View")
                .size(),
            1u);
}

TEST_F(OrderedViewsTest, ViewsOfTheTopOrderShareTheScreen) {
  OrderedViewsManager::AddView(&a, 3);
  OrderedViewsManager::AddView(&b, 3);
  OrderedViewsManager::AddView(&c, 3);
  // Equal orders do not push each other out: all three stay visible until a higher order arrives.
  EXPECT_TRUE(a.Shown() && b.Shown() && c.Shown());
  OrderedViewsManager::AddView(&d, 7);
  EXPECT_FALSE(a.Shown() || b.Shown() || c.Shown());
  OrderedViewsManager::RemoveView(&d);
  EXPECT_TRUE(a.Shown() && b.Shown() && c.Shown());
}

TEST_F(OrderedViewsTest, FullscreenAdHidesEveryViewUntilItCloses) {
  OrderedViewsManager::AddView(&a);
  OrderedViewsManager::AddView(&b);
  Forget();
  AdsInterop::SetFullscreenAdVisible(true);
  // The view below was hidden already and is told so again: an ad notifies the whole stack, not
  // only the views whose state changes.
  EXPECT_EQ(a.told, Told{false});
  EXPECT_EQ(b.told, Told{false});
  AdsInterop::SetFullscreenAdVisible(false);
  // Closing the ad tells every view its normal state once more, so the lower one hears false a
  // second time and only the top one hears true.
  EXPECT_EQ(a.told, (Told{false, false}));
  EXPECT_EQ(b.told, (Told{false, true}));
}

TEST_F(OrderedViewsTest, LowestAndNegativeOrders) {
  OrderedViewsManager::AddView(&a, OrderedViewsManager::kBannerOrder);
  EXPECT_TRUE(a.Shown()) << "the banner alone is visible";
  OrderedViewsManager::AddView(&b);
  EXPECT_FALSE(a.Shown());
  OrderedViewsManager::RemoveView(&b);
  EXPECT_TRUE(a.Shown());
  // Empties the stack, which the next check needs: there -1 must be kept as a plain order.
  OrderedViewsManager::RemoveView(&a);

  OrderedViewsManager::AddView(&c, -1);
  EXPECT_EQ(OrderedViewsManager::OrderOf(&c), -1) << "on an empty stack -1 stays";
  OrderedViewsManager::AddView(&d);
  // The top order is -1, and -1 + 1 gives 0.
  EXPECT_EQ(OrderedViewsManager::OrderOf(&d), 0);
  EXPECT_TRUE(d.Shown());
  EXPECT_FALSE(c.Shown());
}

TEST_F(OrderedViewsTest, ThrowingViewIsDroppedAndTheNextOrderShows) {
  OrderedViewsManager::AddView(&a);
  // The throw comes while AddView() is showing the view. The exception does not reach the caller:
  // it is logged by its type name and message, the view is dropped, and the order below is shown
  // again.
  b.throws = true;
  OrderedViewsManager::AddView(&b);
  EXPECT_FALSE(OrderedViewsManager::Contains(&b));
  EXPECT_TRUE(a.Shown());
  EXPECT_EQ(driver.LogLines("Ordered View runtime_error - panel gone").size(), 1u);
  OrderedViewsManager::AddView(nullptr);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_EQ(driver.LogLines("Ordered Views: You trying add is NULL").size(), 1u);
  EXPECT_EQ(driver.LogLines("Ordered Views: You trying remove is NULL view").size(), 1u);
}

TEST_F(OrderedViewsTest, ViewMayRemoveTheViewBelowItWhileTheStackIsWalked) {
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 2);
  OrderedViewsManager::AddView(&c, 3);
  Forget();
  // The walk goes from the top down, so this removes b before its turn. The stack must allow
  // removal during the walk, and b must not be told afterwards.
  c.also = [&](bool) { OrderedViewsManager::RemoveView(&b); };
  OrderedViewsManager::SetVisibility(false);
  EXPECT_EQ(c.told, Told{false});
  EXPECT_TRUE(b.told.empty());
  EXPECT_EQ(a.told, Told{false}) << "the walk goes on below the removed view";
  EXPECT_FALSE(OrderedViewsManager::Contains(&b));
}

// A view on a scene object that is destroyed without leaving the stack.
struct ViewComponent : Component, IOrderedView {
  // Static because the component goes away with its object, and a member could not be read after
  // that.
  static inline int told = 0;
  void OnVisibilityChanged(bool) override { ++told; }
};

TEST_F(OrderedViewsTest, DestroyedViewIsNeverToldAgain) {
  Scene* scene = World::Get().CreateScene("Views");
  Object* object = Object::Create("Panel", scene);
  auto* view = object->AddComponent<ViewComponent>();
  ViewComponent::told = 0;
  OrderedViewsManager::AddView(view);
  // Order -5 keeps this view hidden while the panel exists, and the panel is not told again, so
  // its count stays at 1.
  OrderedViewsManager::AddView(&a, -5);  // below it
  EXPECT_EQ(ViewComponent::told, 1);
  World::Get().Destroy(*object);
  // Gives the destruction a frame to take effect before the stack is refreshed.
  driver.Frame();
  OrderedViewsManager::Refresh();
  EXPECT_EQ(ViewComponent::told, 1);
  // The pointer serves only as an address to look up here; the component behind it is gone.
  EXPECT_FALSE(OrderedViewsManager::Contains(view));
  EXPECT_TRUE(a.Shown());
}

}  // namespace
}  // namespace engine
