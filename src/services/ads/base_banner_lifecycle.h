#pragma once
#include <optional>
#include <string>

#include "engine/core/tracked.h"
#include "framework/ui/fade_callback_receiver.h"
#include "framework/ui/ordered_view.h"
#include "platform/ads_mediation.h"

namespace engine {

// Decides when the small banner is on screen: hidden while the curtain darkens, shown or hidden
// for the new scene once it is open, below every overlay view of the ordered stack, and open to
// a one-shot override for the next scene. Constructing one makes it the ads manager's lifecycle
// and the curtain's receiver in place of the one before.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  BaseBannerLifecycle();
  ~BaseBannerLifecycle() override;
  BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
  BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

  // For the next refresh only: forced visible (true), hidden (false) or as the lists say.
  void OverrideSettings(std::optional<bool> visible, platform::BannerPosition position);
  void ResetOverride();

  virtual void RefreshForCurrentScene();
  virtual void Show();
  virtual void Hide();
  // On screen now.
  virtual bool IsVisible() const { return visible_now_; }
  // Asked for, whether or not a banner could be shown yet.
  virtual bool IsMarkedVisible() const { return should_visible_; }
  bool IsVisible(const std::string& scene_name);
  platform::BannerPosition GetPosition(const std::string& scene_name) const;

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;

  // The mediation's own banner calls.
  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
  virtual bool IsInternalEnabled() = 0;
  virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
  virtual int GetVisibleOrder() const;
  virtual platform::BannerPosition GetPositionOnScene(const std::string& scene_name) const;

 protected:
  // The runtime class's name, which opens every log line.
  std::string ClassName() const;

 private:
  int allow_next_show_ = 0;  // +1 forced visible, -1 forced hidden, 0 none
  platform::BannerPosition next_show_pos_ = platform::BannerPosition::Undefined;
  bool visible_now_ = false;
  bool should_visible_ = false;
};

}  // namespace engine
