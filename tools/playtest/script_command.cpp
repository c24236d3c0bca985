/*
 * Reads one script line into a command, or gives a plain reason why it cannot be read. The line is
 * split into words first; the verb then picks either the toddler's own reader or a row of a syntax
 * table, which fixes the number of arguments before they are read. Event kinds, map places and
 * number ranges are checked here, so a mistake in them is told at once and does not first cost a
 * wait.
 */
#include "script_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "map_routes.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

struct Word {
  std::string text;
  // Kept because quotes change the meaning: a quoted word is never a verb, a toddler keyword, the
  // start of a comment or a point.
  bool quoted = false;
};

// Splits at blanks; a double-quoted word keeps its blanks.
bool SplitWords(std::string_view line, std::vector<Word>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) {
        error = "a quoted name is not closed";
        return false;
      }
      out.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
      i = end + 1;
    } else {
      // A quote ends a plain word even without a blank, so ab"c d"ef gives three words: ab, c d
      // and ef.
      const size_t end = std::min(line.find_first_of(" \t\r\"", i), line.size());
      out.push_back({std::string(line.substr(i, end - i)), false});
      i = end;
    }
  }
  return true;
}

bool ParseNumber(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  // The whole text must be a number: 2.5 passes, 2.5s does not. from_chars also reads inf and nan,
  // which isfinite turns down.
  return error == std::errc() && stop == end && std::isfinite(out);
}

bool ParsePoint(std::string_view text, ScriptCommand::Point& out) {
  // Split at the first comma, so 1,2,3 fails on its second half; out is written only when both
  // halves are numbers.
  const size_t comma = text.find(',');
  double x = 0, y = 0;
  if (comma == std::string_view::npos || !ParseNumber(text.substr(0, comma), x) ||
      !ParseNumber(text.substr(comma + 1), y)) {
    return false;
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// A point when it reads x,y; a quoted word or anything else is a name.
ScriptCommand::Target ParseTarget(const Word& word) {
  ScriptCommand::Target target;
  if (word.quoted || !ParsePoint(word.text, target.point)) target.name = word.text;
  return target;
}

// What a script may wait for. A kind not listed here is refused on reading, even if the trace
// records it.
constexpr std::string_view kEventKinds[] = {
    "scene",        "sound", "missing", "vibrate", "setting", "movie", "ad",    "analytics",
    "notification", "url",   "warning", "error",   "object",  "quit",  "shown", "log",
};

bool KnownEventKind(std::string_view kind) {
  return std::find(std::begin(kEventKinds), std::end(kEventKinds), kind) != std::end(kEventKinds);
}

struct Syntax {
  std::string_view word;
  Kind kind;
  // Counted without the verb.
  size_t arguments;
  std::string_view usage;
};

// toddler has no row, as its number of words varies.
constexpr Syntax kSyntax[] = {
    {"wait", Kind::Wait, 1, "wait SECONDS"},
    {"tap", Kind::Tap, 1, "tap X,Y or tap NAME"},
    {"drag", Kind::Drag, 2, "drag FROM TO, each X,Y or NAME"},
    {"rub", Kind::Rub, 1, "rub X,Y or rub NAME"},
    {"back", Kind::Back, 0, "back"},
    {"pause", Kind::Pause, 0, "pause"},
    {"resume", Kind::Resume, 0, "resume"},
    {"tilt", Kind::Tilt, 2, "tilt X Y, in g"},
    {"type", Kind::Type, 1, "type TEXT (in double quotes when it has blanks)"},
    {"until", Kind::Until, 3, "until KIND NAME SECONDS (NAME * for any)"},
    {"objects", Kind::Objects, 0, "objects"},
    {"shot", Kind::Shot, 1, "shot FILE.png"},
    {"open", Kind::Open, 1, "open PLACE"},
};

constexpr std::string_view kToddlerUsage = "toddler [roam] [until KIND NAME] SECONDS";

// "toddler [roam] [until KIND NAME] SECONDS", after the verb.
bool ParseToddler(const std::vector<Word>& words, ScriptCommand& out, std::string& error) {
  out.kind = Kind::Toddler;
  size_t at = 1;
  const auto is_word = [&](std::string_view w) {
    return at < words.size() && !words[at].quoted && words[at].text == w;
  };
  if (is_word("roam")) {
    out.roam = true;
    ++at;
  }
  if (is_word("until")) {
    // Both words after until must exist before they are read; whether SECONDS follows is left to
    // the last check.
    if (at + 2 >= words.size()) {
      error = fmt::format("'toddler' reads: {}", kToddlerUsage);
      return false;
    }
    out.event_kind = words[at + 1].text;
    out.event_name = words[at + 2].text;
    if (!KnownEventKind(out.event_kind)) {
      error = fmt::format("'toddler until' knows no event kind '{}'", out.event_kind);
      return false;
    }
    at += 3;
  }
  // at must now stand on the last word, and this is tested before that word is read. For "toddler
  // roam until log X 30" it goes 1, 2, 5, and there are 6 words.
  if (at + 1 != words.size() || !ParseNumber(words[at].text, out.seconds) || out.seconds < 0) {
    error = fmt::format("'toddler' reads: {}", kToddlerUsage);
    return false;
  }
  return true;
}

}  // namespace

bool ParseScriptCommand(std::string_view line, ScriptCommand& out, std::string& error) {
  // A blank line or a comment returns with this untouched, as Kind::Nothing.
  out = {};
  std::vector<Word> words;
  if (!SplitWords(line, words, error)) return false;
  if (words.empty() || (!words[0].quoted && words[0].text.starts_with('#'))) return true;

  const std::string& verb = words[0].text;
  if (verb == "toddler" && !words[0].quoted) return ParseToddler(words, out, error);
  const Syntax* syntax = nullptr;
  for (const Syntax& s : kSyntax)
    if (s.word == verb && !words[0].quoted) syntax = &s;
  if (!syntax) {
    error = fmt::format("unknown command '{}'", verb);
    return false;
  }
  const auto fail = [&] {
    error = fmt::format("'{}' reads: {}", verb, syntax->usage);
    return false;
  };
  if (words.size() != syntax->arguments + 1) return fail();

  out.kind = syntax->kind;
  switch (syntax->kind) {
    case Kind::Wait:
      if (!ParseNumber(words[1].text, out.seconds) || out.seconds < 0) return fail();
      break;
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Rub:
      for (size_t i = 1; i < words.size(); ++i) out.targets.push_back(ParseTarget(words[i]));
      break;
    case Kind::Tilt: {
      double x = 0, y = 0;
      // The two parts may not exceed 1 g together, as the player works out the third from what is
      // left: 0.8 0.8 gives 1.28 and is refused.
      if (!ParseNumber(words[1].text, x) || !ParseNumber(words[2].text, y) || x * x + y * y > 1)
        return fail();
      out.tilt = {static_cast<float>(x), static_cast<float>(y)};
      break;
    }
    case Kind::Type:
      out.text = words[1].text;
      break;
    case Kind::Until:
      out.event_kind = words[1].text;
      out.event_name = words[2].text;
      if (!KnownEventKind(out.event_kind)) {
        error = fmt::format("'until' knows no event kind '{}'", out.event_kind);
        return false;
      }
      // Zero is allowed and means one look without waiting.
      if (!ParseNumber(words[3].text, out.seconds) || out.seconds < 0) return fail();
      break;
    case Kind::Shot:
      if (!words[1].text.ends_with(".png")) return fail();
      out.text = words[1].text;
      break;
    case Kind::Open:
      if (!FindMapRoute(words[1].text)) {
        error = fmt::format("'open' knows no place '{}'; the places: {}", words[1].text, MapPlaceNames());
        return false;
      }
      out.text = words[1].text;
      break;
    // back, pause, resume and objects need nothing beyond their kind.
    default:
      break;
  }
  return true;
}

}  // namespace engine
