#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input.h"
#include "target_finder.h"

namespace engine {

class Object;

// A child of two to six at the screen, played from a seed: taps (some of them double), drags from
// one thing to another or anywhere, rubs, a second finger during a drag, pauses, and now and then
// a long idle for reminders and hints to come. About four aimed actions in five go to what can be
// touched. The way out (objects tagged WayOut, and all below them) is never aimed at unless
// roaming, when the back key is pressed now and then too; what confirms quitting (tagged
// ConfirmQuit) is never touched. A child's eye goes to what moves by itself: a thing that wiggled,
// bounced or pulsed lately (a running tween on it or above it) draws most aims at things, and a
// drag ends on a big thing more often than on a small one.
// The same seed and the same scenes give the same actions.
class Toddler {
 public:
  static constexpr std::string_view kWayOutTag = "WayOut";
  static constexpr std::string_view kConfirmQuitTag = "ConfirmQuit";

  // The device events to push before each of the action's frames, and the action in words.
  struct Action {
    std::string text;
    std::vector<std::vector<platform::InputEvent>> frames;
  };
  // What the screen hits now; asked only when an action is aimed.
  using Scan = std::function<std::vector<TargetFinder::Hittable>()>;

  Toddler(uint64_t seed, glm::vec2 screen, double frames_per_second);

  // The next action, aimed at what the scan finds on the screen now. A child who plays the
  // dragging game drags about as often as another taps, and taps as seldom as another drags.
  Action Next(const Scan& scan, bool roam, bool plays_by_dragging = false);
  // Whether a finger may go to this object: nothing below ConfirmQuit, nothing below WayOut
  // unless roaming.
  static bool MayTouch(const Object& object, bool roam);

 private:
  struct Aim {
    glm::vec2 point{0};
    const Object* object = nullptr;  // null for empty space
    std::string what;                // the object's path
    std::string Text() const;
  };
  struct Screen;  // the scan split into what may and may not be touched

  double Uniform();  // [0, 1)
  double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  size_t Index(size_t count) { return static_cast<size_t>(Uniform() * static_cast<double>(count)); }
  int Frames(double seconds) const;

  Aim AimAtThing(const Screen& screen, const Object* other_than);
  bool AimAtSpace(const Screen& screen, Aim& out);
  Aim AimAnywhere(const Screen& screen, double at_things);

  Action Tap(const Aim& aim, bool twice);
  Action Drag(const Aim& from, const Aim& to, const Screen& screen, bool second_finger);
  Action Rub(const Aim& centre);
  Action Still(std::string_view what, double lo, double hi);
  static Action Back();

  std::mt19937_64 random_;
  // Things seen moving by themselves, with the last action that still remembers them. Only
  // compared with what a scan finds, never followed.
  std::unordered_map<const Object*, int> noticed_;
  int actions_ = 0;
  glm::vec2 screen_;
  double frames_per_second_;
};

}  // namespace engine
