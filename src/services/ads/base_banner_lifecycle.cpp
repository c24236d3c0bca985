/*
 * Decides when the banner should be on screen and where, and turns that into calls to InternalShow
 * and InternalHide. RefreshForCurrentScene weighs a one-time override, then the scene's own
 * answers, and ends in Show or Hide. Show does not put the banner up itself: it registers with
 * OrderedViewsManager, and OnVisibilityChanged does the rest. The fade callbacks hide the banner
 * as the screen darkens and refresh it once the screen is clear.
 */
#include "services/ads/base_banner_lifecycle.h"

#include <fmt/format.h>

#include <limits>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/core/type_name.h"
#include "framework/services/next_frame_call.h"
#include "framework/ui/ordered_views_manager.h"
#include "framework/ui/service_fade.h"
#include "framework/utility/target_platform.h"
#include "services/ads/ads_manager.h"

namespace engine {
namespace {

constexpr const char* kBootScene = "InitScene";

const char* PositionText(platform::BannerPosition position) {
  using P = platform::BannerPosition;
  switch (position) {
    case P::TopCenter:
      return "TopCenter";
    case P::TopLeft:
      return "TopLeft";
    case P::TopRight:
      return "TopRight";
    case P::BottomCenter:
      return "BottomCenter";
    case P::BottomLeft:
      return "BottomLeft";
    case P::BottomRight:
      return "BottomRight";
    default:
      return "Undefined";
  }
}

std::string ActiveSceneName() {
  const Scene* active = World::Get().ActiveScene();
  return active ? active->Name() : std::string();
}

}  // namespace

// The newest instance takes over, and the previous one stops receiving fades so that two
// lifecycles don't both drive the banner.
BaseBannerLifecycle::BaseBannerLifecycle() {
  if (BaseBannerLifecycle* previous = AdsManager::SmallBannerLifecycle())
    ServiceFade::RemoveReceiver(previous);
  AdsManager::SetSmallBannerLifecycle(this);
  ServiceFade::AddReceiver(this);
  // The class name is known only once construction has finished.
  NextFrameCall::Add([self = Ref<BaseBannerLifecycle>(this)] {
    // The object may be gone by the next frame.
    if (!self) return;
    AdsManager::Log(fmt::format("{} with system linked", self->ClassName()));
    self->RefreshForCurrentScene();
  });
}

std::string BaseBannerLifecycle::ClassName() const {
  const std::string full = FullTypeName(typeid(*this));
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Holds until the next refresh that reaches a scene decision; no value for visible leaves that
// choice to the scene while the position still applies.
void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, platform::BannerPosition position) {
  allow_next_show_ = visible ? (*visible ? 1 : -1) : 0;
  next_show_pos_ = position;
  AdsManager::Log(fmt::format("{} Set Behaviour overrides to Visible {} pos: {}", ClassName(),
                              visible ? (*visible ? "True" : "False") : "undefined", PositionText(position)));
}

void BaseBannerLifecycle::ResetOverride() {
  allow_next_show_ = 0;
  next_show_pos_ = platform::BannerPosition::Undefined;
  AdsManager::Log(fmt::format("{} Reset behaviour overrides", ClassName()));
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  if (!IsInternalEnabled()) return;
  if (!Utils::IsMobilePlatform()) {
    AdsManager::Log(fmt::format("{} Hidden because current runtime platform not supported!", ClassName()));
    return;
  }
  const std::string name = ActiveSceneName();
  if (!IsVisible(name)) {
    ResetOverride();
    Hide();
    return;
  }
  // Read before ResetOverride, which would wipe the position asked for.
  const platform::BannerPosition position = GetPosition(name);
  AdsManager::Log(
      fmt::format("{} Visible on Scene {} with position {}", ClassName(), name, PositionText(position)));
  ResetOverride();
  AdsManager::SetBannerPosition(position);
  Show();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) {
  if (allow_next_show_ > 0) return true;
  if (allow_next_show_ < 0) {
    AdsManager::Log(
        fmt::format("{} Hidden because the behavior is overridden for the current one shown!", ClassName()));
    return false;
  }
  // The boot scene is refused before IsVisibleOnScene is asked; only an override can show the
  // banner there.
  if (scene_name != kBootScene && IsVisibleOnScene(scene_name)) return true;
  AdsManager::Log(fmt::format("{} Hidden because Scene {} in black list!", ClassName(), scene_name));
  return false;
}

platform::BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
  if (next_show_pos_ != platform::BannerPosition::Undefined) return next_show_pos_;
  // With no active scene, a running banner keeps its place.
  if (scene_name.empty() && AdsManager::IsAdsProcessing(platform::AdFormat::Banner))
    return AdsManager::GetAdPos();
  return GetPositionOnScene(scene_name);
}

void BaseBannerLifecycle::Show() {
  should_visible_ = true;
  if (IsInternalEnabled()) {
    OrderedViewsManager::AddView(this, GetVisibleOrder());
  } else {
    AdsManager::Log(fmt::format("{} Hidden because internal manager is disabled!", ClassName()));
  }
}

void BaseBannerLifecycle::Hide() {
  AdsManager::Log(fmt::format("{} Hidden by API", ClassName()));
  // Both flags drop before RemoveView, so an OnVisibilityChanged it may cause is ignored and
  // InternalHide runs once.
  visible_now_ = false;
  should_visible_ = false;
  OrderedViewsManager::RemoveView(this);
  InternalHide();
}

// should_visible_ stays true when a higher view covers the banner, so it can come back once that
// view goes; repeated values change nothing.
void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  if (!should_visible_ || visible == visible_now_) return;
  visible_now_ = visible;
  if (visible) {
    InternalShow();
    return;
  }
  AdsManager::Log(fmt::format("{} Hidden because found view with higher order!", ClassName()));
  InternalHide();
}

// Hide leaves an override in place, so one set before a scene change still counts in the refresh
// after the fade.
void BaseBannerLifecycle::OnScreenBeganToGetDark() { Hide(); }
void BaseBannerLifecycle::OnScreenBecameFullyVisible() { RefreshForCurrentScene(); }

// The lowest int, so no other view can rank below the banner.
int BaseBannerLifecycle::GetVisibleOrder() const { return std::numeric_limits<int>::min(); }

platform::BannerPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&) const {
  return platform::BannerPosition::BottomCenter;
}

}  // namespace engine
