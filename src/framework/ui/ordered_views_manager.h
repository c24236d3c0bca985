#pragma once
#include <cstdint>
#include <limits>

#include "framework/ui/ordered_view.h"

namespace engine {

// One stack of overlay views by order, in which only the views of the highest order are
// visible: a view that comes on top hides those below, and removing it shows the next order
// again. The manager never shows or hides anything itself; it tells each view what it should
// be. A view that throws while told is logged and dropped; a destroyed view counts as removed.
class OrderedViewsManager {
 public:
  static constexpr int32_t kBannerOrder = std::numeric_limits<int32_t>::min();
  static constexpr int32_t kStaticLinkOrder = -1000;
  // Order 0 puts a view one above the current top; on an empty stack it gets order 1.
  static constexpr int32_t kOnTop = 0;

  // Adds the view, or moves it to the new order. -1 means order 1, except on an empty stack.
  static void AddView(IOrderedView* view, int32_t order = kOnTop);
  // Removes the view's topmost entry.
  static void RemoveView(IOrderedView* view);
  // False hides every view (a fullscreen ad shows); true tells the top order it is visible again.
  static void SetVisibility(bool visible);
  // Tells every view (or, simple, the top order and the order below it) what it should be.
  static void Refresh(bool simple = false);

  static bool GlobalVisible();
  static bool Contains(const IOrderedView* view);
  // The view's order, or 0 when it is not in the stack.
  static int32_t OrderOf(const IOrderedView* view);
};

}  // namespace engine
