/*
 * Forwards a blocker's enabling, disabling and clicks to two events shared by all instances, so a
 * listener is not told which blocker fired.
 */
#include "framework/panels/canvas_blocker.h"

#include "engine/engine.h"

namespace engine {
namespace {

struct BlockerEvents {
  Event<bool> locked;
  Event<> click;
};

BlockerEvents& Events() {
  static BlockerEvents events;
  // The comma expression lets a static initialiser register the reset once. The reset empties the
  // events but keeps the objects, so references handed out earlier stay valid.
  static const bool registered = (AddProcessReset([] {
                                    Events().locked.Clear();
                                    Events().click.Clear();
                                  }),
                                  true);
  (void)registered;
  return events;
}

}  // namespace

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Events().locked; }
Event<>& CanvasBlocker::OnClick() { return Events().click; }

void CanvasBlocker::OnEnable() { OnCanvasLocked()(true); }
void CanvasBlocker::OnDisable() { OnCanvasLocked()(false); }
void CanvasBlocker::OnPointerClick(PointerEventData&) { OnClick()(); }

}  // namespace engine
