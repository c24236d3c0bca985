/*
 * Builds placeholder adverts from UI objects on one service canvas, made on first use and kept
 * through a Ref. A banner stays until it is hidden or replaced by the next one. A card instead
 * carries its own clock component, which holds the caller's callback and takes the card down. The
 * count-down and the close button both end in the clock's Close, and its flag tells the caller
 * which of the two it was.
 */
#include "app/ad_cards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_constructor.h"

namespace engine {
namespace {

using CC = CanvasConstructor;

constexpr Color kNight{0.07f, 0.09f, 0.2f, 0.94f};
constexpr Color kPaper{1.0f, 0.95f, 0.83f, 1};
constexpr Color kInk{0.16f, 0.18f, 0.36f, 1};
constexpr Color kQuiet{0.26f, 0.27f, 0.45f, 0.85f};
constexpr Color kLavender{0.82f, 0.8f, 0.95f, 1};
// The banner's pixels are a phone's at this screen height.
constexpr float kReferenceHeight = 720;
constexpr float kReferenceWidth = 1280;

ui::Text& Label(Object& parent, const std::string& name, const std::string& value, CC::Anchor anchor,
                Color colour) {
  ui::Text& text = CC::AddText(parent, anchor, {});
  text.GetObject().SetName(name);
  text.Value = value;
  text.Tint = colour;
  return text;
}

// Counts a card's seconds down on the real clock (a paused game does not stop an advert) and
// takes it away at the end or when its close button is pressed; either way `closed` runs once.
class AdCardClock : public Component {
 public:
  std::function<void(bool)> closed;
  double seconds_left = 0;
  Ref<ui::Text> number;

  void OnUpdate() override {
    seconds_left -= Time::UnscaledDelta();
    if (seconds_left <= 0) {
      Close(true);
      return;
    }
    // Rounded up, so with 2.3 seconds left it reads 3, and it reads 1 through the last second
    // rather than 0.
    if (ui::Text* text = number.Get())
      text->Value = std::to_string(static_cast<int>(std::ceil(seconds_left)));
  }

  void Close(bool ran_to_end) {
    // An empty callback marks a card that has already ended, so a press that comes after the
    // count-down ran out, or a second press, does nothing.
    if (!closed) return;
    // Moved to a local first: the call comes after Destroy and so must not lean on this
    // component's own fields, and a callback that leads back into Close finds the member empty.
    const std::function<void(bool)> call = std::move(closed);
    closed = nullptr;
    World::Get().Destroy(GetObject());
    call(ran_to_end);
  }
};

}  // namespace

PlaceholderAdCards::~PlaceholderAdCards() = default;

Object& PlaceholderAdCards::Canvas() {
  if (Object* canvas = canvas_.Get()) return *canvas;
  Object& made = CC::CreateServiceCanvas("PlaceholderAds", kSortingOrder);
  canvas_ = Ref<Object>(&made);
  return made;
}

void PlaceholderAdCards::ShowBanner(platform::BannerPosition position, std::pair<int, int> size_in_pixels) {
  // The new strip overwrites the only Ref to the old one, so the old one has to go first.
  HideBanner();
  using P = platform::BannerPosition;
  const bool top = position == P::TopCenter || position == P::TopLeft || position == P::TopRight;
  const float x = position == P::TopLeft || position == P::BottomLeft     ? 0.f
                  : position == P::TopRight || position == P::BottomRight ? 1.f
                                                                          : 0.5f;
  const float width = static_cast<float>(size_in_pixels.first) / kReferenceWidth;
  const float height = static_cast<float>(size_in_pixels.second) / kReferenceHeight;
  // The strip's own point at fraction x lies on the screen's fraction x. A banner 320 pixels wide
  // has width 0.25, so its left edge is at 0 for left, 0.375 for centre and 0.75 for right.
  const float left = std::clamp(x - width * x, 0.f, 1.f - width);
  const float bottom = top ? 1.f - height : 0.f;
  Object& strip =
      CC::AddObject("AdBanner", Canvas(), CC::Anchor{left, bottom, left + width, bottom + height}, {});
  auto* back = strip.AddComponent<ui::Image>();
  back->Tint = kLavender;
  back->CornerRadius = 8;
  Label(strip, "Words", "Advert banner (stand-in)", {0.04f, 0.1f, 0.96f, 0.9f}, kInk).BestFit = true;
  banner_ = Ref<Object>(&strip);
}

void PlaceholderAdCards::HideBanner() {
  if (Object* strip = banner_.Get()) World::Get().Destroy(*strip);
  banner_ = Ref<Object>();
}

void PlaceholderAdCards::ShowCard(Card card, double seconds, std::function<void(bool)> closed) {
  // The kind changes only the object's name and the words; both kinds count down and can be closed
  // early.
  const bool rewarded = card == Card::Rewarded;
  Object& root =
      CC::AddObject(rewarded ? "AdRewarded" : "AdInterstitial", Canvas(), CC::Anchor{0, 0, 1, 1}, {});
  root.AddComponent<ui::Image>()->Tint = kNight;  // takes every touch under it

  Object& paper = CC::AddObject("Card", root, CC::Anchor{0.2f, 0.16f, 0.8f, 0.84f}, {});
  auto* sheet = paper.AddComponent<ui::Image>();
  sheet->Tint = kPaper;
  sheet->CornerRadius = 28;
  sheet->RaycastTarget = false;
  Label(paper, "Title", rewarded ? "Rewarded advert" : "Advert", {0.08f, 0.68f, 0.92f, 0.92f}, kInk).BestFit =
      true;
  Label(paper, "Note",
        rewarded ? "A stand-in: no real advert is shown. Wait to the end for the reward."
                 : "A stand-in: no real advert is shown here.",
        {0.1f, 0.44f, 0.9f, 0.64f}, kInk)
      .BestFit = true;

  Object& dial = CC::AddObject("Clock", paper, CC::Anchor{0.42f, 0.08f, 0.58f, 0.38f}, {});
  auto* ring = dial.AddComponent<ui::Image>();
  ring->Tint = kLavender;
  ring->CornerRadius = 60;
  ring->RaycastTarget = false;
  // Rounded as the clock rounds it, so the label is already right before the first update.
  ui::Text& number =
      Label(dial, "Seconds", std::to_string(static_cast<int>(std::ceil(seconds))), {0, 0, 1, 1}, kInk);
  number.BestFit = true;

  // The clock sits on the root because Close destroys the object it belongs to, and the whole card
  // hangs from that one.
  auto* clock = root.AddComponent<AdCardClock>();
  clock->closed = std::move(closed);
  clock->seconds_left = seconds;
  clock->number = Ref<ui::Text>(&number);

  // A small, quiet close button in the screen's top right corner, for a grown-up: a child's
  // hand is not drawn to it.
  constexpr float kCloseSize = 56;  // canvas units at 720 tall
  Object& close =
      CC::AddObject("AdClose", root, CC::Anchor{1, 1, 1, 1}, {-24, -24, kCloseSize, kCloseSize}, 1, 1);
  auto* face = close.AddComponent<ui::Image>();
  face->Tint = kQuiet;
  // Half the side, 28 of 56, rounds the square face into a circle.
  face->CornerRadius = kCloseSize / 2;
  Label(close, "Cross", "x", {0.25f, 0.25f, 0.75f, 0.75f}, kLavender).BestFit = true;
  auto* button = close.AddComponent<ui::Button>();
  // The button holds a Ref and not a bare pointer, so a press finds nothing if the clock is gone.
  // It passes false, which tells the caller the advert did not run to its end.
  button->clicked.Add(nullptr, [clock = Ref<AdCardClock>(clock)] {
    if (AdCardClock* c = clock.Get()) c->Close(false);
  });
}

}  // namespace engine
