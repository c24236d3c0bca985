#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of a playtest script, read. Points are pixels from the bottom left.
struct ScriptCommand {
  enum class Kind { Nothing, Wait, Tap, Drag, Rub, Back, Pause, Resume, Shot };
  struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };
  Kind kind = Kind::Nothing;  // a blank line or a # comment
  double seconds = 0;         // wait
  std::vector<Point> points;  // tap and rub: one; drag: from and to
  std::string file;           // shot

  bool operator==(const ScriptCommand&) const = default;
};

// Reads "wait 2.5", "tap 640,360", "drag 10,10 300,200", "rub 5,5", "back", "pause", "resume",
// "shot name.png"; false with a plain reason when the line does not read so.
bool ParseScriptCommand(std::string_view line, ScriptCommand& out, std::string& error);

}  // namespace engine
