#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of a playtest script, read. Points are pixels from the bottom left.
struct ScriptCommand {
  enum class Kind {
    Nothing,
    Wait,
    Tap,
    Drag,
    Rub,
    Back,
    Pause,
    Resume,
    Tilt,
    Type,
    Until,
    Objects,
    Shot,
    Toddler,
    Open
  };
  struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };
  // What a finger aims at: a point, or an object by name or path ("Room/Fridge").
  struct Target {
    std::string name;  // empty for a point
    Point point;
    bool operator==(const Target&) const = default;
  };
  static constexpr std::string_view kAnyName = "*";

  Kind kind = Kind::Nothing;    // a blank line or a # comment
  double seconds = 0;           // wait; until and toddler: the time allowed
  std::vector<Target> targets;  // tap and rub: one; drag: from and to
  Point tilt;                   // in units of g along the screen's x and y
  std::string text;             // type: the text; shot: the file; open: the place
  std::string event_kind;       // until; toddler: empty when it waits for nothing
  std::string event_name;       // until: kAnyName matches every name
  bool roam = false;            // toddler: the way out and the back key too

  bool operator==(const ScriptCommand&) const = default;
};

// Reads "wait 2.5", "tap 640,360", "tap Fridge", "drag Carrot1 \"Big Hare\"", "rub Room/Photo",
// "back", "pause", "resume", "tilt 0.5 0", "type Anna", "until scene Kitchen 5", "objects",
// "shot name.png", "open kitchen", "toddler 30", "toddler roam 30" and "toddler until log \"Box clicked\" 30"
// (roam and until may come together); false with a plain reason when the line does not read so.
bool ParseScriptCommand(std::string_view line, ScriptCommand& out, std::string& error);

}  // namespace engine
