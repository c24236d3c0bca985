/*
 * Turns draws from one seeded generator into playtest actions, each a line of text and a list of
 * frames holding that frame's input events. Next picks a kind of action by weight; for the kinds
 * that need an aim it scans the screen, splits what it finds into touchable and forbidden things,
 * chooses points and hands them to the method that lays out the frames. The draws share one random
 * state, so adding, removing or reordering a single draw changes every action after it. The count
 * of aimed actions and the memory of things seen moving also last from one call to the next.
 */
#include "toddler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"

namespace engine {
namespace {

using Type = platform::InputEvent::Type;
using Hittable = TargetFinder::Hittable;

constexpr double kAimedAtThings = 0.8;  // share of aimed actions that go to touchable things
constexpr double kDragToThing = 0.6;    // share of drags from a thing that end on another
constexpr double kFollowNoticed = 0.6;  // share of aims at things that go to one seen moving
constexpr int kNoticeActions = 8;       // actions for which a child remembers a thing that moved
constexpr double kTapSeconds = 0.1;
constexpr double kDoubleTapGap[] = {0.08, 0.2};  // seconds between the two taps
constexpr double kDragSeconds[] = {0.7, 1.3};
constexpr double kRubSeconds[] = {0.5, 3};
constexpr double kRubTurnSeconds = 0.25;  // one small circle
constexpr float kRubRadius[] = {8, 16};   // pixels
constexpr double kPauseSeconds[] = {0.2, 3};
constexpr double kIdleSeconds[] = {5, 15};  // long enough for reminders and hints
constexpr double kSecondFingerSeconds[] = {0.15, 0.5};
constexpr float kKeepAway = 24;  // pixels between a point in empty space and a forbidden thing
constexpr int kSpaceTries = 16;
constexpr uint64_t kSeedMix = 0x7a3d'd1e5'b0a7'c0deULL;  // so the toddler's draws differ from the game's

enum class Act { Tap, DoubleTap, Drag, TwoFingerDrag, Rub, Pause, Idle, Back };
struct Weighted {
  Act act;
  double weight;
};
// The weights add up to 100, so when roaming they read as percentages. Without Back the total is
// 94, and a tap comes 30 times in 94.
constexpr Weighted kActs[] = {
    {Act::Tap, 30}, {Act::DoubleTap, 8}, {Act::Drag, 18}, {Act::TwoFingerDrag, 5},
    {Act::Rub, 8},  {Act::Pause, 22},    {Act::Idle, 3},  {Act::Back, 6},  // back only when roaming
};

double Weight(Act act) {
  for (const Weighted& w : kActs)
    if (w.act == act) return w.weight;
  return 0;
}

platform::InputEvent Finger(Type type, glm::vec2 at, int pointer = 0) {
  platform::InputEvent e;
  e.type = type;
  e.pointer = pointer;
  e.x = at.x, e.y = at.y;
  return e;
}

// A tween of the scene's own running on the thing or above it: a wiggle, a bounce, a pulse. Endless
// ones (a swaying garland) are the room's, not a call to the child.
bool MovesByItself(const Object& object) {
  std::vector<TweenAnimation*> tweens;
  // Parents count too, since a tween on a parent carries the thing along with it. A negative loop
  // count marks an endless tween.
  for (const Object* o = &object; o; o = o->Parent()) {
    tweens.clear();
    o->GetComponents(tweens);
    for (const TweenAnimation* t : tweens)
      if (const Tween* running = t->Current(); running && running->IsPlaying() && t->Loops >= 0) return true;
  }
  return false;
}

}  // namespace

// "612,340 Yard/Red Box", or the point alone in empty space.
std::string Toddler::Aim::Text() const {
  return fmt::format("{:.0f},{:.0f}{}{}", point.x, point.y, what.empty() ? "" : " ", what);
}

// One scan, sorted by MayTouch. AimAtThing holds pointers into `touchable` while it chooses, so
// the list must not change meanwhile.
struct Toddler::Screen {
  std::vector<Hittable> touchable, forbidden;
};

Toddler::Toddler(uint64_t seed, glm::vec2 screen, double frames_per_second)
    : random_(seed ^ kSeedMix), screen_(screen), frames_per_second_(frames_per_second) {}

// A tag covers everything below the object that bears it, so the walk goes up to the root. Roaming
// lifts the ban on ways out, but not the one on confirming a quit.
bool Toddler::MayTouch(const Object& object, bool roam) {
  for (const Object* o = &object; o; o = o->Parent()) {
    if (o->Tag() == kConfirmQuitTag) return false;
    if (!roam && o->Tag() == kWayOutTag) return false;
  }
  return true;
}

// Keeps 53 bits, as many as a double holds exactly, so the result may be 0 but stays below 1.
double Toddler::Uniform() { return static_cast<double>(random_() >> 11) * 0x1p-53; }

// At least one frame, as callers subtract one from the result or divide by it. At 60 frames per
// second, 0.1 s gives 6.
int Toddler::Frames(double seconds) const {
  return std::max(1, static_cast<int>(std::lround(seconds * frames_per_second_)));
}

// Needs at least one touchable thing. `other_than` is the thing a drag started on, or null.
Toddler::Aim Toddler::AimAtThing(const Screen& screen, const Object* other_than) {
  std::vector<const Hittable*> choices, noticed;
  for (const Hittable& h : screen.touchable) {
    if (h.object == other_than) continue;
    choices.push_back(&h);
    // The stored number is the last action for which the thing is still remembered.
    if (auto it = noticed_.find(h.object); it != noticed_.end() && it->second >= actions_)
      noticed.push_back(&h);
  }
  // The drag's own start is the sole touchable thing, so the drag ends on it as well.
  if (choices.empty()) choices.push_back(&screen.touchable.front());
  const Hittable* picked = nullptr;
  if (!noticed.empty() && Uniform() < kFollowNoticed) {
    picked = noticed[Index(noticed.size())];
  } else if (other_than) {
    // Where a drag ends, a big thing is likelier under the finger than a small one.
    size_t area = 0;
    for (const Hittable* c : choices) area += c->points.size();
    // Area is counted in grid points. With things of 30 and 10 points, a draw of 34 passes the
    // first, leaves 4 and lands in the second, so their chances are 3 to 1.
    size_t at = Index(area);
    for (const Hittable* c : choices) {
      picked = c;
      if (at < c->points.size()) break;
      at -= c->points.size();
    }
  } else {
    // Size plays no part here: a small button is as likely as a wide background.
    picked = choices[Index(choices.size())];
  }
  const Hittable& h = *picked;
  // Taken from the points the scan found to hit the thing, since the middle of its box may miss
  // it.
  return {h.points[Index(h.points.size())], h.object, h.object->Path()};
}

// Only forbidden things are avoided, so the point may still lie on a touchable one. On failure
// `out` is left as it was.
bool Toddler::AimAtSpace(const Screen& screen, Aim& out) {
  for (int i = 0; i < kSpaceTries; ++i) {
    // Braces fix the order of the two draws, x before y; as arguments of a plain call their order
    // would be unspecified.
    const glm::vec2 p{Between(0, screen_.x), Between(0, screen_.y)};
    const bool near_forbidden =
        std::any_of(screen.forbidden.begin(), screen.forbidden.end(), [&](const Hittable& h) {
          return p.x > h.x - kKeepAway && p.x < h.x + h.width + kKeepAway && p.y > h.y - kKeepAway &&
                 p.y < h.y + h.height + kKeepAway;
        });
    if (!near_forbidden) {
      out = {p, nullptr, {}};
      return true;
    }
  }
  return false;
}

// A thing by the given share, else empty space; a thing again when no space is free.
Toddler::Aim Toddler::AimAnywhere(const Screen& screen, double at_things) {
  // Needs a touchable thing: with none, the test below stops before AimAtSpace and the aim stays
  // unfilled. Next checks this first.
  const bool at_thing = Uniform() < at_things;
  Aim aim;
  if (!screen.touchable.empty() && (at_thing || !AimAtSpace(screen, aim))) return AimAtThing(screen, nullptr);
  return aim;
}

Toddler::Action Toddler::Tap(const Aim& aim, bool twice) {
  Action a;
  a.text = fmt::format("{} {}", twice ? "double tap" : "tap", aim.Text());
  const auto tap = [&] {
    a.frames.push_back({Finger(Type::PointerDown, aim.point)});
    // Growing the list adds frames without events, in which the finger rests. At 60 frames per
    // second these are 5, so the release comes 6 frames after the press.
    a.frames.resize(a.frames.size() + static_cast<size_t>(Frames(kTapSeconds) - 1));
    a.frames.push_back({Finger(Type::PointerUp, aim.point)});
  };
  tap();
  if (twice) {
    a.frames.resize(a.frames.size() +
                    static_cast<size_t>(Frames(Between(kDoubleTapGap[0], kDoubleTapGap[1]))));
    tap();
  }
  a.frames.emplace_back();
  return a;
}

Toddler::Action Toddler::Drag(const Aim& from, const Aim& to, const Screen& screen, bool second_finger) {
  const double seconds = Between(kDragSeconds[0], kDragSeconds[1]);
  const int steps = Frames(seconds);
  Action a;
  a.text = fmt::format("drag {} to {} in {:.2f} s", from.Text(), to.Text(), seconds);
  a.frames.push_back({Finger(Type::PointerDown, from.point)});
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    a.frames.push_back({Finger(Type::PointerMove, from.point + (to.point - from.point) * f)});
  }
  a.frames.push_back({Finger(Type::PointerUp, to.point)});
  a.frames.emplace_back();
  Aim other;
  if (second_finger && AimAtSpace(screen, other)) {
    // Down somewhere in the drag's first half, up again well before the drag ends.
    const size_t down = 1 + Index(static_cast<size_t>(steps / 2));
    // Capped at the frame of the last move, one before the first finger lifts. With 42 steps, a
    // press at 21 held for 30 frames would end at 51 and is cut to 42.
    const size_t up = std::min(
        down + static_cast<size_t>(Frames(Between(kSecondFingerSeconds[0], kSecondFingerSeconds[1]))),
        static_cast<size_t>(steps));
    a.frames[down].push_back(Finger(Type::PointerDown, other.point, 1));
    a.frames[up].push_back(Finger(Type::PointerUp, other.point, 1));
    a.text += fmt::format(", a second finger at {}", other.Text());
  }
  return a;
}

Toddler::Action Toddler::Rub(const Aim& centre) {
  const double seconds = Between(kRubSeconds[0], kRubSeconds[1]);
  const float radius = static_cast<float>(Between(kRubRadius[0], kRubRadius[1]));
  const int steps = Frames(seconds);
  const double turn_frames = kRubTurnSeconds * frames_per_second_;
  // The centre sits one radius left of the aimed point, so angle 0 falls on that point. Near an
  // edge the clamp flattens the circle to keep the finger on the screen.
  const auto on_circle = [&](int i) {
    const double angle = 2 * std::numbers::pi * i / turn_frames;
    const glm::vec2 p =
        centre.point - glm::vec2(radius, 0) +
        radius * glm::vec2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
    return glm::clamp(p, glm::vec2(0), screen_ - glm::vec2(1));
  };
  Action a;
  a.text = fmt::format("rub {} for {:.2f} s", centre.Text(), seconds);
  // The circles pass through the aimed point, where the finger goes down.
  a.frames.push_back({Finger(Type::PointerDown, on_circle(0))});
  for (int i = 1; i <= steps; ++i) a.frames.push_back({Finger(Type::PointerMove, on_circle(i))});
  a.frames.push_back({Finger(Type::PointerUp, on_circle(steps))});
  a.frames.emplace_back();
  return a;
}

Toddler::Action Toddler::Still(std::string_view what, double lo, double hi) {
  const double seconds = Between(lo, hi);
  Action a;
  a.text = fmt::format("{} {:.2f} s", what, seconds);
  a.frames.resize(static_cast<size_t>(Frames(seconds)));
  return a;
}

Toddler::Action Toddler::Back() {
  Action a;
  a.text = "back";
  platform::InputEvent down, up;
  down.type = Type::KeyDown;
  up.type = Type::KeyUp;
  down.key = up.key = platform::Key::Back;
  a.frames = {{down}, {up}};
  return a;
}

// Pauses, idling and Back return before the scan, so they cost no raycasts and do not count
// towards how long a moving thing is remembered.
Toddler::Action Toddler::Next(const Scan& scan, bool roam, bool plays_by_dragging) {
  const auto weight = [&](const Weighted& w) {
    if (!roam && w.act == Act::Back) return 0.0;
    // Where dragging is the way to play, tap and drag trade weights, 30 for 18, and the total
    // stays the same.
    if (!plays_by_dragging) return w.weight;
    if (w.act == Act::Tap) return Weight(Act::Drag);
    if (w.act == Act::Drag) return Weight(Act::Tap);
    return w.weight;
  };
  double total = 0;
  for (const Weighted& w : kActs) total += weight(w);
  double pick = Uniform() * total;
  Act act = Act::Pause;
  // Subtracts weights until the pick falls below zero: 45 becomes 15 after Tap, 7 after DoubleTap,
  // and Drag takes it.
  for (const Weighted& w : kActs) {
    // Keeps a weightless Back from being chosen as the last act if rounding leaves the pick at
    // zero or more.
    if (weight(w) == 0) continue;
    act = w.act;
    if ((pick -= weight(w)) < 0) break;
  }
  switch (act) {
    case Act::Pause:
      return Still("pause", kPauseSeconds[0], kPauseSeconds[1]);
    case Act::Idle:
      return Still("idle", kIdleSeconds[0], kIdleSeconds[1]);
    case Act::Back:
      return Back();
    default:
      break;
  }

  Screen screen;
  for (Hittable& h : scan())
    (MayTouch(*h.object, roam) ? screen.touchable : screen.forbidden).push_back(std::move(h));
  ++actions_;
  // A thing seen moving at action 10 stays noticed through action 18, and longer if it is seen
  // moving again.
  for (const Hittable& h : screen.touchable)
    if (MovesByItself(*h.object)) noticed_[h.object] = actions_ + kNoticeActions;
  Aim first;
  if (!screen.touchable.empty())
    first = AimAnywhere(screen, kAimedAtThings);
  else if (!AimAtSpace(screen, first))
    return Still("pause", kPauseSeconds[0], kPauseSeconds[1]);  // only forbidden things in sight

  switch (act) {
    case Act::Tap:
    case Act::DoubleTap:
      return Tap(first, act == Act::DoubleTap);
    case Act::Rub:
      return Rub(first);
    default: {
      Aim to;
      // With nothing touchable and no free space, the drag ends where it began. A drag begun in
      // empty space passes a null object to AimAtThing, which then weighs things equally and not
      // by area.
      const bool to_thing = !screen.touchable.empty() && Uniform() < kDragToThing;
      if (to_thing || !AimAtSpace(screen, to))
        to = screen.touchable.empty() ? first : AimAtThing(screen, first.object);
      return Drag(first, to, screen, act == Act::TwoFingerDrag);
    }
  }
}

}  // namespace engine
