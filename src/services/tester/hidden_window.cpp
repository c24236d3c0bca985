/*
 * Builds the tester window on its canvas and keeps its rows in step with the ads service.
 * CreateGUI lays the page out from the top down over three frames, carrying a running offset
 * through the blocks, and subscribes to the ad events once the rows they write to exist. From then
 * on the buttons call AdsManager, and its events come back through handlers that rewrite the text
 * rows and move the banner mark. LeaveEvents ends the subscriptions and runs both from CloseWindow
 * and from the destructor.
 */
#include "services/tester/hidden_window.h"

#include <fmt/format.h>

#include <limits>

#include "content/bundles/bundles_manager.h"
#include "content/sound/audio_controller_base.h"
#include "content/sound/audio_stream_container.h"
#include "content/sound/button_click_sound.h"
#include "content/sound/stream_group.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "framework/ads/ads_interop.h"
#include "framework/core/catched_exception.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/settings/const_settings.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/rate_me/rate_me_offer.h"
#include "services/tester/test_helper.h"

namespace engine {
namespace {

using Window = HiddenInformation::HiddenWindow;
constexpr float kLineHeight = 30;
constexpr float kInfoRowHeight = 32;
// Height shared by the four rows that AddRows stacks.
constexpr float kRowsHeight = 450;
// Starting height of the page; the end of CreateGUI replaces it with the summed height of the
// blocks.
constexpr float kContentHeight = 1000;
constexpr float kScrollbarWidth = 25;
constexpr float kBottomOfView = 0.17f;  // the room a bottom banner takes
constexpr Color kBackground{0, 0.208f, 0.208f, 1};
constexpr Color kBannerPlaceColor{0.52f, 0.25f, 0.25f, 1};

// A position outside these three, Undefined included, counts as not at the bottom.
bool AtBottom(BannerPosition p) {
  return p == BannerPosition::BottomCenter || p == BannerPosition::BottomLeft ||
         p == BannerPosition::BottomRight;
}

// Swaps top and bottom and keeps the horizontal side. TopCenter and Undefined both take the
// default, so the result is a real position even when none was set.
BannerPosition Mirrored(BannerPosition p) {
  switch (p) {
    case BannerPosition::TopLeft:
      return BannerPosition::BottomLeft;
    case BannerPosition::TopRight:
      return BannerPosition::BottomRight;
    case BannerPosition::BottomCenter:
      return BannerPosition::TopCenter;
    case BannerPosition::BottomLeft:
      return BannerPosition::TopLeft;
    case BannerPosition::BottomRight:
      return BannerPosition::TopRight;
    default:
      return BannerPosition::BottomCenter;
  }
}

// A layout group that fills its parent and sizes its children to share it.
ui::RectTransform& Fill(ui::RectTransform& rect) {
  // Anchors on the parent's corners with no extra size make the rectangle follow the parent
  // exactly.
  rect.AnchorMin = {0, 0};
  rect.AnchorMax = {1, 1};
  rect.SizeDelta = {0, 0};
  if (auto* group = rect.GetObject().GetComponent<ui::LinearLayoutGroup>())
    group->ControlChildWidth = group->ControlChildHeight = true;
  return rect;
}

// Counts lines for the layout: "a\nb" gives 2, and an empty text still gives 1.
int Lines(const std::string& text) {
  int n = 1;
  for (const char c : text) n += c == '\n';
  return n;
}

}  // namespace

// Does nothing while the row is not built yet or once its text is gone, so events may arrive at
// either time.
void Window::AdListener::Tell(const std::string& state) {
  if (ui::Text* text = info.Get()) text->Value = std::string(AdFormatName(type)) + state;
}

Window::HiddenWindow(Object& canvas_rect, std::string back_to_scene_name)
    : CanvasConstructor("HiddenInfo", canvas_rect), backToSceneName(std::move(back_to_scene_name)) {
  const platform::SafeArea safe = Application::GetPlatform().GetDevice().ScreenSafeArea();
  const float canvas_height = HiddenInformation::kReferenceSize;
  // Converts the safe area's top from screen pixels to canvas units: 100 pixels of a 2000 pixel
  // screen become 0.05 * 700 = 35. A screen height of 0 gives no offset instead of a division by
  // zero.
  safeAreaTopOffset =
      Application::ScreenHeight() > 0 ? safe.y / Application::ScreenHeight() * canvas_height : 0;
  // The index is the format's enum value. The handlers below count on 0 being the banner, 1 the
  // interstitial and 2 the rewarded ad.
  for (int i = 0; i < kFormats; ++i) adListeners[i].type = static_cast<AdFormat>(i);
}

// The subscriptions hold this pointer, so they must not outlive the window, whichever way it goes.
Window::~HiddenWindow() { LeaveEvents(); }

// Starts with a newline so that it forms its own line of the block. A throw while the offer is
// read is logged and reported in the text, so the rest of the window still gets built.
std::string Window::RateMeText() {
  std::string text = "\nRate Me ";
  try {
    const rate_me::RateMeOffer offer;
    if (offer.IsEmpty()) return text + "is <b>disabled!</b>";
    text += "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = SceneOfferBase::kDefaultInterval;
    // The largest float stands for no repeat within a session.
    text += interval != std::numeric_limits<float>::max()
                ? fmt::format("With interval: <b>{}</b> sec", interval)
                : "<b>Once per session</b>";
  } catch (...) {
    Utils::LogException(std::current_exception(), "");
    text += "is <b>not defined!</b>";
  }
  return text;
}

std::string Window::InformationText() {
  const platform::Device& device = Application::GetPlatform().GetDevice();
  std::string text =
      fmt::format("{}: <b>{}</b>\nLamplight engine: <b>{}</b> Prototype: <b>7.1.4</b> ",
                  device.ApplicationId(), device.ApplicationVersion(), device.ApplicationVersion());
  text += fmt::format("Ads mediation: <b>{}</b>\nCore: {} {} RAM: {} MiB", device.PlatformName(),
                      device.DeviceModel(), device.OperatingSystem(), device.SystemMemoryMiB());
  text += fmt::format("\nAds enabled:<b>{}</b>|Banner:<b>{}</b>|Inter ready:<b>{}</b>",
                      static_cast<int>(AdsInterop::EnabledAds()),
                      AdsManager::GetBannerVisible() ? "visible" : "hidden",
                      AdsManager::IsAdReady(AdFormat::Interstitial) ? "yes" : "no");
  return text + RateMeText();
}

// Places a row at the running offset and moves the offset on. Canvas y grows upwards, hence the
// minus: with h at 100 the row sits at -100 and the next one at -132.
ui::Text& Window::AddInfoRow(float& h) {
  ui::Text& text =
      AddText(mainContentTran->GetObject(), Anchor{0.05f, 1, 1, 1}, Rect{0, -h, 0, kInfoRowHeight}, 0, 1);
  text.Tint = Color::White();
  text.Alignment = ui::TextAnchor::kMiddleLeft;
  h += kInfoRowHeight;
  return text;
}

// The window can be destroyed while the task waits, so after each wait self is tested before a
// member is touched. New waits need the same test.
Task Window::CreateGUI() {
  const Ref<Window> self(this);
  float h = safeAreaTopOffset + 5;
  // Frame 1: background, the scrolling page and the information text.
  BaseObject().AddComponent<ui::Image>()->Tint = kBackground;
  ui::RectTransform* view = nullptr;
  const platform::SafeArea safe = Application::GetPlatform().GetDevice().ScreenSafeArea();
  // At least 1, since the safe area is divided by it below.
  const float width = std::max(1, Application::ScreenWidth());
  ui::RectTransform& content = AddRectView(BaseObject(), kContentHeight, view);
  // Anchors are fractions of the screen: a safe area from 40 to 960 on a width of 1000 gives 0.04
  // and 0.96. The bottom 17 percent stays free for the banner.
  view->AnchorMin = {safe.x / width, kBottomOfView};
  view->AnchorMax = {(safe.x + safe.width) / width, 1};
  view->SizeDelta = {0, 0};
  // Works with the width set on the last line of this method: given a centred pivot, shifting by
  // half the scrollbar and narrowing by all of it keeps the left edge in place and frees 25 units
  // on the right.
  content.AnchoredPosition = {-kScrollbarWidth / 2, 0};
  mainContentTran = Ref<ui::RectTransform>(&content);
  mainViewTran = Ref<ui::RectTransform>(view);
  mainScrollRect = Ref<ui::ScrollRect>(view->GetObject().GetComponent<ui::ScrollRect>());
  const std::string info = InformationText();
  ui::Text& text =
      AddText(content.GetObject(), Anchor{0, 1, 1, 1}, Rect{0, -h, 0, Lines(info) * kLineHeight}, 0.5f, 1);
  text.Value = info;
  text.Tint = Color::White();
  text.Alignment = ui::TextAnchor::kUpperCenter;
  text.BestFit = true;
  text.MaxSize = kLineHeight;
  text.OutlineWidth = 1;
  // Must match the height given to the text above, or the rows would overlap it or leave a gap.
  // Four newlines make 5 lines, so 150 units.
  h += Lines(info) * kLineHeight;
  co_await NextFrame();
  if (!self) co_return;

  // Frame 2: the rows of buttons and toggles.
  Object& rows =
      AddObject("Rows", content.GetObject(), Anchor{0, 1, 1, 1}, Rect{0, -h, 0, kRowsHeight}, 0, 1);
  AddRows(rows);
  h += kRowsHeight;
  co_await NextFrame();
  if (!self) co_return;

  // Frame 3: the live rows of each format, and the banner's place.
  lastAdInfo[0] = Ref<ui::Text>(&AddInfoRow(h));
  lastAdInfo[1] = Ref<ui::Text>(&AddInfoRow(h));
  lastAdInfo[2] = Ref<ui::Text>(&AddInfoRow(h));
  UpdateLastInfo(AdFormat::Banner);
  UpdateLastInfo(AdFormat::Interstitial);
  OnRewardedrResult("");
  // Indexes 0 to 2 get rows. The fourth entry keeps empty Refs, which Tell and UpdateLastInfo
  // accept.
  for (int i = 0; i < 3; ++i) {
    const AdFormat type = static_cast<AdFormat>(i);
    currentAdInfo[i] = Ref<ui::Text>(&AddInfoRow(h));
    currentAdInfo[i]->Value = std::string(AdFormatName(type)) +
                              (AdsManager::IsAdReady(type) ? " Ad: Ready" : " Ad laod error: unknown");
    adListeners[i].info = Ref<ui::Text>(&AddInfoRow(h));
  }
  // Close is already on screen since frame 2, so LeaveEvents may have run before this point; the
  // destructor's call then removes what is added here. A subscription added to this list needs its
  // counterpart in LeaveEvents.
  AdsManager::OnBannerShown().Add(this, &Window::OnBannerShown);
  AdsManager::OnBannerHidden().Add(this, &Window::OnBannerHidden);
  AdsManager::OnInterstitialShown().Add(this, &Window::OnInterstitialShown);
  AdsManager::OnInterstitialClosed().Add(this, &Window::OnInterstitialClosed);
  AdsManager::OnRewardedShown().Add(this, &Window::OnRewardedShown);
  AdsManager::OnRewardedComplete().Add(this, &Window::OnRewardedCompleted);
  AdsManager::OnRewardedClosed().Add(this, &Window::OnRewardedClosed);
  Object& place =
      AddObject("BannerPlace", BaseObject(), Anchor{0.5f, 0, 0.5f, 0.15f}, Rect{0, 0, 350, 0}, 0.5f, 0);
  place.AddComponent<ui::Image>()->Tint = kBannerPlaceColor;
  place.AddComponent<ButtonClickSound>();
  bannerPlace = Ref<ui::Image>(place.GetComponent<ui::Image>());
  // Needs bannerPlace set, and brings the mark and the toggle in line with the banner's present
  // state.
  RefreshBannerPlace();
  // h now holds the bottom of the last row, which makes it the scrollable height.
  content.SizeDelta = {-kScrollbarWidth, h};
}

void Window::AddRows(Object& parent) {
  ui::RectTransform& column = Fill(AddVertical(parent));
  Object& utilities = Fill(AddHorizontal(column.GetObject())).GetObject();
  AddButton(utilities, "Rate app",
            [] { Application::GetPlatform().GetDevice().OpenUrl(ConstSettings::GetApplicationMarketURL()); });
  AddToggle(utilities, "Test Helper", TestHelper::Exists(),
            [](ChangeToggle&, bool on) { TestHelper::SetOn(on); });
  AddButton(utilities, "Clear data", [] {
    Application::GetPlatform().GetSettings().DeleteAll();
    NextFrameCall::SavePrefs();
  });
  AddButton(utilities, "Close", [this] { CloseWindow(); });

  Object& gameplay = Fill(AddHorizontal(column.GetObject())).GetObject();
  // The group may be null, which shows the toggle as off. The callback looks it up again instead
  // of keeping this pointer.
  AudioStreamContainer* music = AudioControllerBase::GetGroup(static_cast<int>(StreamGroup::MUSIC));
  AddToggle(gameplay, "Enable Music", music && !music->IsMuted(), [](ChangeToggle&, bool on) {
    if (AudioStreamContainer* group = AudioControllerBase::GetGroup(static_cast<int>(StreamGroup::MUSIC)))
      group->Mute(!on, false);
  });
  AddButton(gameplay, "Update bundles", [] { BundlesManager::UpdateAndReloadAllBundles(); });

  Object& ads = Fill(AddHorizontal(column.GetObject())).GetObject();
  AddButton(ads, "Interstitial", [this] { OnShowInterstitial(); });
  AddButton(ads, "Rewarded", [this] { OnShowRewarded(); });
  // Without a lifecycle the toggle starts off, and OnToggledBanner then does nothing.
  BaseBannerLifecycle* lifecycle = AdsManager::SmallBannerLifecycle();
  bannerVisibleToggle = Ref<ui::Toggle>(&AddToggle(ads, "Small Banner", lifecycle && lifecycle->IsVisible(),
                                                   [this](ChangeToggle&, bool on) { OnToggledBanner(on); }));

  Object& placement = Fill(AddHorizontal(column.GetObject())).GetObject();
  bannerDownToggle = Ref<ui::Toggle>(
      &AddToggle(placement, "Ad Bot|Top", true, [this](ChangeToggle&, bool on) { MoveBannerTopBot(on); }));
  AddButton(placement, "Ad Left",
            [this] { MoveBanner(BannerPosition::BottomLeft, BannerPosition::TopLeft); });
  AddButton(placement, "Ad Center",
            [this] { MoveBanner(BannerPosition::BottomCenter, BannerPosition::TopCenter); });
  AddButton(placement, "Ad Right",
            [this] { MoveBanner(BannerPosition::BottomRight, BannerPosition::TopRight); });
}

// Unsubscribes first, so that no ad event reaches the window while the scene is being replaced.
// The delayed call captures nothing of the window and can therefore run after it is gone.
void Window::CloseWindow() {
  LeaveEvents();
  AdsManager::ResetLastInterstitialTime();
  const std::string back = backToSceneName;
  SceneLoading::Get().LoadAsync(back, SceneLoading::Mode::Replace);
  DelayedCallHandler::DelayedCallScaled([] { AdsManager::RefreshSmallBannerForCurrentScene(); }, 1, true);
}

// Runs twice on a normal close, and also drops the OnFullScreenAdClosed handlers, which are
// present only around a full-screen ad. Removing a handler that was not added has to stay
// harmless.
void Window::LeaveEvents() {
  AdsManager::OnBannerShown().Remove(this, &Window::OnBannerShown);
  AdsManager::OnBannerHidden().Remove(this, &Window::OnBannerHidden);
  AdsManager::OnInterstitialShown().Remove(this, &Window::OnInterstitialShown);
  AdsManager::OnInterstitialClosed().Remove(this, &Window::OnInterstitialClosed);
  AdsManager::OnInterstitialClosed().Remove(this, &Window::OnFullScreenAdClosed);
  AdsManager::OnRewardedShown().Remove(this, &Window::OnRewardedShown);
  AdsManager::OnRewardedComplete().Remove(this, &Window::OnRewardedCompleted);
  AdsManager::OnRewardedClosed().Remove(this, &Window::OnRewardedClosed);
  AdsManager::OnRewardedClosed().Remove(this, &Window::OnFullScreenAdClosed);
}

void Window::OnBannerShown() {
  adListeners[0].Tell(" Ad: Visible");
  RefreshBannerPlace();
}
void Window::OnBannerHidden() {
  adListeners[0].Tell(" Ad: Successful Impression");
  RefreshBannerPlace();
}
void Window::OnInterstitialShown() { adListeners[1].Tell(" Ad: Visible"); }
void Window::OnInterstitialClosed() { adListeners[1].Tell(" Ad: Successful Impression"); }
void Window::OnRewardedShown() {
  // Cleared for each showing, set by completion and read on closing: shown, completed, closed ends
  // as "Impression and Completed", while shown, closed ends as "Successful Impression".
  adListeners[2].completeCalled = false;
  adListeners[2].Tell(" Ad: Visible");
}
void Window::OnRewardedCompleted() {
  adListeners[2].completeCalled = true;
  adListeners[2].Tell(" Ad: Completed");
}
void Window::OnRewardedClosed() {
  adListeners[2].Tell(adListeners[2].completeCalled ? " Ad: Impression and Completed"
                                                    : " Ad: Successful Impression");
}

void Window::OnShowInterstitial() {
  // The window is hidden only after the ad was accepted, because the closing event is what brings
  // it back.
  if (!AdsManager::ShowInterstitial(true)) return;
  BaseObject().SetActive(false);
  AdsManager::OnInterstitialClosed().Add(this, &Window::OnFullScreenAdClosed);
}

void Window::OnShowRewarded() {
  // The result callbacks may come after the window is closed, so they hold a Ref and drop the
  // result if it is empty.
  const Ref<Window> self(this);
  const auto result = [self](const char* text) {
    if (Window* window = self.Get()) window->OnRewardedrResult(text);
  };
  if (!AdsManager::TryShowRewardedVideoAd([result] { result("Success"); }, [result] { result("Fail"); },
                                          false, false))
    return;
  AdsManager::OnRewardedClosed().Add(this, &Window::OnFullScreenAdClosed);
  BaseObject().SetActive(false);
}

// Serves both kinds of ad, so it removes itself from both events, though just one of them was
// subscribed. Otherwise the next showing would add a second handler.
void Window::OnFullScreenAdClosed() {
  BaseObject().SetActive(true);
  AdsManager::OnInterstitialClosed().Remove(this, &Window::OnFullScreenAdClosed);
  AdsManager::OnRewardedClosed().Remove(this, &Window::OnFullScreenAdClosed);
  UpdateLastInfo(AdFormat::Interstitial);
}

void Window::OnRewardedrResult(const std::string& result) {
  ui::Text* text = lastAdInfo[2].Get();
  if (!text) return;
  const std::string info = AdsManager::GetInfoLastActiveAd(AdFormat::Rewarded);
  // Without ad information the row ends after the result, as in "Last Rewarded: Success".
  text->Value = "Last Rewarded: " + result + (info.empty() ? "" : " " + info);
}

void Window::UpdateLastInfo(AdFormat type) {
  ui::Text* text = lastAdInfo[static_cast<int>(type)].Get();
  if (!text) return;
  const std::string info = AdsManager::GetInfoLastActiveAd(type);
  text->Value = info.empty() ? "Last " + std::string(AdFormatName(type)) + " information not found"
                             : "Last " + std::string(AdFormatName(type)) + ": " + info;
}

void Window::OnToggledBanner(bool is_enabled) {
  BaseBannerLifecycle* lifecycle = AdsManager::SmallBannerLifecycle();
  // Acts on a real change only. RefreshBannerPlace may set the toggle to match the banner, and the
  // two being equal here keeps that from showing or hiding it again.
  if (lifecycle && is_enabled != lifecycle->IsVisible()) {
    if (is_enabled) {
      AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    } else {
      AdsManager::HideSmallBanner();
    }
  }
  // The mark stands in for the banner, so exactly one of the two is meant to be seen.
  if (lifecycle && bannerPlace) bannerPlace->GetObject().SetActive(!lifecycle->IsVisible());
}

void Window::MoveBannerTopBot(bool is_bot) {
  const BannerPosition now = AdsManager::GetAdPos();
  // Already on the wanted side: neither the banner nor the view changes.
  if (is_bot == AtBottom(now)) return;
  AdsManager::RefreshSmallBanner(Mirrored(now), AdsManager::GetAdSize());
  if (ui::RectTransform* view = mainViewTran.Get()) {
    // The page gives up its 17 percent on the banner's side: from 0.17 to 1 with the banner below,
    // from 0 to 0.83 with it above.
    view->AnchorMin = {0, is_bot ? kBottomOfView : 0};
    view->AnchorMax = {1, is_bot ? 1 : 1 - kBottomOfView};
  }
  RefreshBannerPlace();
}

void Window::MoveBanner(BannerPosition bottom, BannerPosition top) {
  const ui::Toggle* down = bannerDownToggle.Get();
  // The toggle picks one of the pair; with no toggle the bottom one is used.
  AdsManager::SetBannerPosition(!down || down->IsOn ? bottom : top);
  RefreshBannerPlace();
}

// Can be called before frame 3 has made the mark, and returns early then.
void Window::RefreshBannerPlace() {
  BaseBannerLifecycle* lifecycle = AdsManager::SmallBannerLifecycle();
  if (!lifecycle) return;
  const bool visible = lifecycle->IsVisible();
  ui::Image* place = bannerPlace.Get();
  if (!place) return;
  place->GetObject().SetActive(!visible);
  if (ui::Toggle* toggle = bannerVisibleToggle.Get(); toggle && toggle->IsOn != visible)
    toggle->SetIsOn(visible);
  const BannerPosition p = AdsManager::GetAdPos();
  // Used as both anchor and pivot, so the mark lies flush with its edge: at 1 its right side
  // touches the right edge and its 350 units extend to the left.
  const float x = (p == BannerPosition::TopLeft || p == BannerPosition::BottomLeft)     ? 0.0f
                  : (p == BannerPosition::TopRight || p == BannerPosition::BottomRight) ? 1.0f
                                                                                        : 0.5f;
  auto* rect = place->GetObject().GetComponent<ui::RectTransform>();
  const ui::Toggle* down = bannerDownToggle.Get();
  // The vertical side follows the toggle, while the horizontal one came from the ad position.
  if (!down || down->IsOn) {
    rect->AnchorMin = {x, 0};
    rect->AnchorMax = {x, 0.15f};
    rect->Pivot = {x, 0};
  } else {
    rect->AnchorMin = {x, 0.85f};
    rect->AnchorMax = {x, 1};
    rect->Pivot = {x, 1};
  }
  // The width is fixed; the height comes from the anchors alone, 15 percent of the parent.
  rect->SizeDelta = {350, 0};
}

}  // namespace engine
