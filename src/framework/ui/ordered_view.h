#pragma once

namespace engine {

// An overlay view in the ordered stack: told whether it should be visible. Only the views of
// the highest order are; all are hidden while a fullscreen ad shows.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace engine
