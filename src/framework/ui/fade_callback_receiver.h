#pragma once

namespace engine {

// Told by the fade curtain when the screen begins to get dark and when it has become fully
// visible again. A receiver is also Tracked, so that one that is gone is passed over.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace engine
