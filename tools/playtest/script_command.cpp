#include "script_command.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

bool ParseNumber(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && std::isfinite(out);
}

bool ParsePoint(std::string_view text, ScriptCommand::Point& out) {
  const size_t comma = text.find(',');
  double x = 0, y = 0;
  if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), x) ||
      !ParseNumber(text.substr(comma + 1), y)) {
    return false;
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

struct Syntax {
  std::string_view word;
  ScriptCommand::Kind kind;
  int points;  // how many x,y arguments; -1 for seconds, -2 for a file
  std::string_view usage;
};

constexpr Syntax kSyntax[] = {
    {"wait", ScriptCommand::Kind::Wait, -1, "wait SECONDS"},
    {"tap", ScriptCommand::Kind::Tap, 1, "tap X,Y"},
    {"drag", ScriptCommand::Kind::Drag, 2, "drag X,Y X,Y"},
    {"rub", ScriptCommand::Kind::Rub, 1, "rub X,Y"},
    {"back", ScriptCommand::Kind::Back, 0, "back"},
    {"pause", ScriptCommand::Kind::Pause, 0, "pause"},
    {"resume", ScriptCommand::Kind::Resume, 0, "resume"},
    {"shot", ScriptCommand::Kind::Shot, -2, "shot FILE.png"},
};

}  // namespace

bool ParseScriptCommand(std::string_view line, ScriptCommand& out, std::string& error) {
  std::istringstream words{std::string(line)};
  std::vector<std::string> parts;
  for (std::string word; words >> word;) parts.push_back(word);
  out = {};
  if (parts.empty() || parts[0][0] == '#') return true;

  const Syntax* syntax = nullptr;
  for (const Syntax& s : kSyntax)
    if (s.word == parts[0]) syntax = &s;
  if (!syntax) {
    error = fmt::format("unknown command '{}'", parts[0]);
    return false;
  }
  const size_t arguments = syntax->points >= 0 ? static_cast<size_t>(syntax->points) : 1;
  const auto fail = [&] {
    error = fmt::format("'{}' reads: {}", parts[0], syntax->usage);
    return false;
  };
  if (parts.size() != arguments + 1) return fail();

  out.kind = syntax->kind;
  if (syntax->points == -1) {
    if (!ParseNumber(parts[1], out.seconds) || out.seconds < 0) return fail();
  } else if (syntax->points == -2) {
    if (!parts[1].ends_with(".png")) return fail();
    out.file = parts[1];
  } else {
    for (size_t i = 1; i < parts.size(); ++i) {
      ScriptCommand::Point p;
      if (!ParsePoint(parts[i], p)) return fail();
      out.points.push_back(p);
    }
  }
  return true;
}

}  // namespace engine
