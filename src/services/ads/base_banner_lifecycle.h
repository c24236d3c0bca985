#pragma once

namespace engine {

// Decides when the small banner is on screen: callers ask for it to be shown or hidden, and the
// lifecycle shows it only where and when the game allows. Constructing one makes it the ads
// manager's current lifecycle.
class BaseBannerLifecycle {
 public:
  BaseBannerLifecycle();
  virtual ~BaseBannerLifecycle();
  BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
  BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RefreshForCurrentScene() = 0;
  // On screen now.
  virtual bool IsVisible() const = 0;
  // Asked for, whether or not a banner could be shown yet.
  virtual bool IsMarkedVisible() const = 0;
  // Shows the banner through the mediation, as asked for before it existed.
  virtual void InternalShow() = 0;
};

}  // namespace engine
