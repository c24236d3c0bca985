/*
 * Reads a YAML description of a run's starting state and puts it in place. Read parses the text
 * and gives the tree to ReadWorld, whose helpers check each node and throw on the first mistake;
 * Read turns that into a message with file and line. ApplyTo then writes settings, device facts
 * and web answers to the simulated device, while ApplyHandOver sets the game's own skill and
 * hand-over values. Neither of them applies `tester`.
 */
#include "world_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "framework/scenes/buffer_manager.h"
#include "game/progress/game_settings_custom.h"
#include "platform/simulated/simulated_platform.h"

namespace engine {
namespace {

// Nothing comes back for an unknown name. ReadWorld uses that to refuse it, and ApplyHandOver
// relies on the refusal. A new hand-over value needs a row here before a world file can name it.
std::optional<BufferManagerVars> HandOverKey(const std::string& name) {
  using V = BufferManagerVars;
  static const std::pair<const char*, V> kKeys[] = {{"LevelGrumokHouse", V::LevelGrumokHouse},
                                                    {"IsLevelCompleted", V::IsLevelCompleted},
                                                    {"ShowRateMe", V::ShowRateMe},
                                                    {"SecondFlourPictureStep", V::SecondFlourPictureStep}};
  for (const auto& [n, v] : kKeys)
    if (name == n) return v;
  return std::nullopt;
}

}  // namespace

namespace {

// Thrown with the node whose line the message belongs to.
struct BadWorld : std::runtime_error {
  // yaml-cpp counts lines from 0, while messages count from 1.
  BadWorld(const YAML::Node& node, const std::string& what)
      : std::runtime_error(what), line(node.Mark().line + 1) {}
  int line;
};

void ExpectMap(const YAML::Node& node, std::string_view what) {
  if (!node.IsMap()) throw BadWorld(node, fmt::format("{} is a map of keys to values", what));
}

// A key with nothing after it holds null, which is not a scalar, so a bare `language:` is refused
// while `language: ""` passes.
std::string Text(const YAML::Node& node, std::string_view what) {
  if (!node.IsScalar()) throw BadWorld(node, fmt::format("{} is a plain value", what));
  return node.Scalar();
}

double Number(const YAML::Node& node, std::string_view what) {
  const std::string text = Text(node, what);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end must be compared
  // too: "0.5s" would otherwise pass as 0.5. It also reads "inf" and "nan", which the last test
  // turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw BadWorld(node, fmt::format("{} is a number, not '{}'", what, text));
  }
  return value;
}

// A quoted scalar is text; a plain one an int, else a float, else text.
WorldFile::Value SettingValue(const YAML::Node& node, const std::string& key) {
  const std::string text = Text(node, fmt::format("the setting {}", key));
  // yaml-cpp gives quoted scalars the tag "!", so "1" in quotes stays text while a bare 1 becomes
  // an int.
  if (node.Tag() == "!") return text;
  const char* end = text.data() + text.size();
  int whole = 0;
  // The whole text must be used up: 0.5 stops at the point here and goes on to the float below, as
  // does 1.0. A whole number too large for an int, such as 3000000000, fails with an out of range
  // error and becomes a float as well.
  if (auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end) {
    return whole;
  }
  double real = 0;
  if (auto [stop, error] = std::from_chars(text.data(), end, real);
      error == std::errc() && stop == end && std::isfinite(real)) {
    return static_cast<float>(real);
  }
  // Words land here, and so do "inf" and "nan", which parse but are not finite.
  return text;
}

// Turns a word into its value by exact match, so upper and lower case differ. Names that do not
// match are gathered on the way for the message, such as: reachability is one of none, carrier,
// local, not 'wifi'.
template <class T>
T OneOf(const YAML::Node& node, std::string_view what,
        std::initializer_list<std::pair<std::string_view, T>> names) {
  const std::string text = Text(node, what);
  std::string known;
  for (const auto& [name, value] : names) {
    if (name == text) return value;
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  throw BadWorld(node, fmt::format("{} is one of {}, not '{}'", what, known, text));
}

// Keys left out keep the defaults of Answer. An unknown key is an error, so a misspelt one is not
// passed over in silence.
platform::SimulatedWeb::Answer ReadAnswer(const YAML::Node& node, const std::string& url) {
  ExpectMap(node, fmt::format("the answer for {}", url));
  platform::SimulatedWeb::Answer answer;
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    const YAML::Node& value = entry.second;
    if (key == "status") {
      answer.status = static_cast<long>(Number(value, "status"));
    } else if (key == "headers") {
      ExpectMap(value, "headers");
      for (const auto& header : value) {
        std::string name = header.first.Scalar();
        // Names are stored in lower case, Content-Type as content-type, so lookups must use that
        // form. The lambda takes an unsigned char because tolower is undefined for negative
        // values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        answer.headers[name] = Text(header.second, "a header");
      }
    } else if (key == "body") {
      answer.body = Text(value, "body");
    } else if (key == "delay") {
      answer.delay_seconds = Number(value, "delay");
      if (answer.delay_seconds < 0) throw BadWorld(value, "delay is seconds, not below 0");
    } else if (key == "stall") {
      // Only these two words count; other YAML spellings such as yes or on are refused.
      answer.stall = OneOf<bool>(value, "stall", {{"true", true}, {"false", false}});
    } else {
      throw BadWorld(entry.first, fmt::format("unknown key '{}' in a web answer", key));
    }
  }
  return answer;
}

// Sections may come in any order, and an absent one leaves its member untouched. The result is
// filled as the reading goes, so a throw leaves it half done.
void ReadWorld(const YAML::Node& root, WorldFile& out) {
  // An empty file loads as null and is a valid world with nothing set.
  if (root.IsNull()) return;
  ExpectMap(root, "a world");
  for (const auto& entry : root) {
    const std::string key = entry.first.Scalar();
    const YAML::Node& value = entry.second;
    if (key == "settings") {
      ExpectMap(value, "settings");
      for (const auto& setting : value) {
        const std::string name = setting.first.Scalar();
        // Kept as a list, so ApplyTo stores the settings in the order of the file.
        out.settings.emplace_back(name, SettingValue(setting.second, name));
      }
    } else if (key == "reachability") {
      using R = platform::Reachability;
      out.reachability =
          OneOf<R>(value, "reachability",
                   {{"none", R::NotReachable}, {"carrier", R::ViaCarrier}, {"local", R::ViaLocalArea}});
    } else if (key == "device") {
      ExpectMap(value, "device");
      for (const auto& fact : value) {
        const std::string name = fact.first.Scalar();
        if (name == "platform") {
          out.platform_name = OneOf<std::string>(
              fact.second, "platform", {{"linux", "linux"}, {"android", "android"}, {"ios", "ios"}});
        } else if (name == "language") {
          out.language = Text(fact.second, "language");
        } else if (name == "model") {
          out.model = Text(fact.second, "model");
        } else {
          throw BadWorld(fact.first, fmt::format("unknown key '{}' in device", name));
        }
      }
    } else if (key == "web") {
      ExpectMap(value, "web");
      for (const auto& answer : value) {
        const std::string url = answer.first.Scalar();
        out.web.emplace_back(url, ReadAnswer(answer.second, url));
      }
    } else if (key == "ads") {
      if (!value.IsSequence()) throw BadWorld(value, "ads is a list of outcomes");
      using A = platform::TesterWorld::AdOutcome;
      for (const auto& outcome : value) {
        out.tester.ad_outcomes.push_back(OneOf<A>(outcome, "an ad outcome",
                                                  {{"watched", A::Watched},
                                                   {"skipped", A::Skipped},
                                                   {"failed", A::Failed},
                                                   {"unavailable", A::Unavailable}}));
      }
    } else if (key == "handover") {
      ExpectMap(value, "handover");
      for (const auto& entry : value) {
        const std::string name = entry.first.Scalar();
        // Checked here because the node still knows its line; ApplyHandOver has no way to report a
        // mistake.
        if (!HandOverKey(name)) throw BadWorld(entry.first, fmt::format("no hand-over value '{}'", name));
        // The spelling picks the type: true and false become a bool, and the rest has to convert
        // to an int. When it does not, as<int> throws a YAML exception that Read reports with its
        // line.
        if (entry.second.Scalar() == "true" || entry.second.Scalar() == "false") {
          out.handover.emplace_back(name, entry.second.as<bool>());
        } else {
          out.handover.emplace_back(name, entry.second.as<int>());
        }
      }
    } else if (key == "skill") {
      // These numbers are cast to Skill in ApplyHandOver, so they must match that enum.
      out.skill = OneOf<int>(value, "skill", {{"easy", 0}, {"advanced", 1}});
    } else if (key == "access_code") {
      out.tester.access_code = Text(value, "access_code");
    } else {
      throw BadWorld(entry.first, fmt::format("unknown key '{}'", key));
    }
  }
}

}  // namespace

bool WorldFile::Read(const std::string& path, WorldFile& out, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = fmt::format("{}: cannot be read", path);
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  // Clears what an earlier read left. If reading fails after this point, `out` may hold part of
  // the new world; a file that cannot be opened leaves it as it was.
  out = {};
  try {
    ReadWorld(YAML::Load(text.str()), out);
  } catch (const BadWorld& e) {
    error = fmt::format("{}:{}: {}", path, e.line, e.what());
    return false;
  } catch (const YAML::Exception& e) {
    // Covers broken YAML syntax and failed conversions. The bare msg is used because what()
    // already contains a position, which would then appear twice.
    error = fmt::format("{}:{}: {}", path, e.mark.line + 1, e.msg);
    return false;
  }
  return true;
}

void WorldFile::ApplyHandOver() const {
  // Without a skill in the file, the game's present one stays.
  if (skill) GameSettingsCustom::SetSkill(static_cast<Skill>(*skill));
  for (const auto& [name, value] : handover) {
    // Dereferenced unchecked, since Read lets through only names that HandOverKey knows. A
    // WorldFile filled in code has to keep to the same names.
    BufferManagerVars key = *HandOverKey(name);
    if (const bool* b = std::get_if<bool>(&value)) {
      BufferManager::SetVar(key, *b);
    } else {
      BufferManager::SetVar(key, std::get<int>(value));
    }
  }
}

void WorldFile::ApplyTo(platform::SimulatedPlatform& device) const {
  platform::SettingsStore& store = device.GetSettings();
  for (const auto& [key, value] : settings) {
    // A variant holds one type at a time and get_if gives null for the others, so just one of
    // these three stores the value.
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
  }
  // A reference, so the assignments below change the device itself. Facts the file does not
  // mention keep their values.
  platform::SimulatedDevice::Facts& facts = device.GetDevice().GetFacts();
  if (reachability) facts.reachability = *reachability;
  if (platform_name) facts.platform_name = *platform_name;
  if (language) facts.language = *language;
  if (model) facts.model = *model;
  for (const auto& [url, answer] : web) device.GetWeb().SetAnswer(url, answer);
}

}  // namespace engine
