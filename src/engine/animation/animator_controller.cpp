/*
 * Turns the YAML text of a controller into parameters, states and transitions that refer to each
 * other by index, and keeps the results by path. Reading goes on after an error so that one run
 * reports as many as it can, and Parse then discards the controller if there were any. Names are
 * resolved as they are read, which fixes the order of the sections: parameters and clips, then
 * states, then transitions. Whether the curves fit a given object is checked separately by
 * CheckBindings, since that needs the object.
 */
#include "engine/animation/animator_controller.h"
#include "engine/animation/curve_target.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/animation/animatable_property.h"
#include "engine/animation/state_behaviour.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// Serves one file. It keeps references to the file name and the error list, so both must outlive
// it, and gathers the clips written in the file for the states to find.
class Reader {
 public:
  Reader(const std::string& file, std::vector<SceneError>& errors) : file_(file), errors_(errors) {}

  void Fail(const YAML::Node& at, std::string message) {
    errors_.push_back({file_, LineOf(at), std::move(message)});
  }

  std::shared_ptr<Controller> Read(const YAML::Node& root) {
    auto c = std::make_shared<Controller>();
    c->file = file_;
    if (!root.IsMap()) {
      Fail(root, "a controller is a map of parameters, clips, states and transitions");
      return nullptr;
    }
    // Unknown keys are reported, as a misspelt section would otherwise just seem absent.
    for (const auto& entry : root) {
      std::string key = entry.first.Scalar();
      if (key != "parameters" && key != "clips" && key != "states" && key != "transitions" &&
          key != "default")
        Fail(entry.first, fmt::format("a controller has no '{}'", key));
    }
    ReadParameters(root["parameters"], *c);
    ReadClips(root["clips"]);
    ReadStates(root["states"], *c);
    if (c->states.empty()) Fail(root, "a controller has at least one state");
    // Looked up after the states are read. An unknown name falls back to 0 so that reading can go
    // on; the error already dooms the result.
    if (const auto& d = root["default"]) {
      c->default_state = c->FindState(d.Scalar());
      if (c->default_state < 0) {
        Fail(d, fmt::format("unknown state '{}'", d.Scalar()));
        c->default_state = 0;
      }
    }
    ReadTransitions(root["transitions"], *c);
    return c;
  }

 private:
  // A faulty entry is left out, so later uses of its name are reported as unknown too. A default
  // is read as a number also for a bool: 1 stands for true, and the word itself is an error.
  void ReadParameters(const YAML::Node& list, Controller& c) {
    if (!list) return;
    static const std::map<std::string, Controller::ParameterType> kTypes = {
        {"trigger", Controller::ParameterType::Trigger},
        {"bool", Controller::ParameterType::Bool},
        {"float", Controller::ParameterType::Float},
        {"int", Controller::ParameterType::Int}};
    for (const auto& p : list) {
      Controller::Parameter parameter;
      if (!p["name"] || !p["type"]) {
        Fail(p, "a parameter has a name and a type");
        continue;
      }
      parameter.name = p["name"].Scalar();
      auto type = kTypes.find(p["type"].Scalar());
      if (type == kTypes.end()) {
        Fail(p["type"], fmt::format("unknown parameter type '{}'", p["type"].Scalar()));
        continue;
      }
      parameter.type = type->second;
      if (const auto& d = p["default"]) parameter.default_value = Number(d);
      c.parameters.push_back(parameter);
    }
  }

  void ReadClips(const YAML::Node& map) {
    if (!map) return;
    for (const auto& entry : map) {
      auto clip = AnimationClip::Read(file_, entry.second, errors_);
      if (!clip) continue;
      // CheckBindings reports a clip's name as the file of an error, so an inline clip carries the
      // controller's file, where its line numbers belong. The name it is used by is its key in the
      // map.
      clip->name = file_;
      inline_[entry.first.Scalar()] = clip;
    }
  }

  // A clip written in the file hides a resource of the same name.
  std::shared_ptr<const AnimationClip> Clip(const YAML::Node& n) {
    std::string name = n.Scalar();
    if (auto it = inline_.find(name); it != inline_.end()) return it->second;
    // Collected apart to tell two cases: a single error without a line becomes an unknown clip at
    // the place that names it, while errors inside a clip keep their own file and lines.
    std::vector<SceneError> errors;
    if (auto clip = ClipLibrary::Get().Load(name, errors)) return clip;
    if (errors.size() == 1 && errors[0].line == 0)
      Fail(n, fmt::format("unknown clip '{}'", name));
    else
      errors_.insert(errors_.end(), errors.begin(), errors.end());
    return nullptr;
  }

  void ReadStates(const YAML::Node& list, Controller& c) {
    if (!list) return;
    for (const auto& s : list) {
      Controller::State state;
      if (!s["name"]) {
        Fail(s, "a state has a name");
        continue;
      }
      state.name = s["name"].Scalar();
      // The state is not in the list yet, so this finds only earlier ones. Lookups by name stop at
      // the first match, and a second state of that name could not be reached.
      if (c.FindState(state.name) >= 0) Fail(s["name"], fmt::format("state '{}' is named twice", state.name));
      for (const auto& entry : s) {
        std::string key = entry.first.Scalar();
        const auto& v = entry.second;
        // Read above; the empty branch keeps it from being reported as unknown.
        if (key == "name") {
        } else if (key == "clip") {
          if (auto clip = Clip(v)) state.clips.push_back({clip, 0});
        } else if (key == "blend") {
          state.blend_parameter = ParameterIndex(v["parameter"], c);
          for (const auto& point : v["clips"]) {
            if (!point["clip"]) {
              Fail(point, "a blend point names its clip");
              continue;
            }
            if (auto clip = Clip(point["clip"]))
              state.clips.push_back({clip, point["at"] ? Number(point["at"]) : 0});
          }
          // The animator's blend walks neighbouring clips and needs them in rising order. Clips at
          // the same place keep their order in the file.
          std::stable_sort(state.clips.begin(), state.clips.end(),
                           [](const auto& a, const auto& b) { return a.at < b.at; });
        } else if (key == "speed") {
          state.speed = Number(v);
        } else if (key == "loop") {
          state.loop = Bool(v);
        } else if (key == "behaviours") {
          for (const auto& b : v) {
            if (!StateBehaviours::Get().Has(b.Scalar()))
              Fail(b, fmt::format("unknown state behaviour '{}'", b.Scalar()));
            state.behaviours.push_back(b.Scalar());
          }
        } else {
          Fail(entry.first, fmt::format("a state has no '{}'", key));
        }
      }
      // Tests the keys as well as the clips, so a clip that failed to load is not reported a
      // second time as missing.
      if (state.clips.empty() && !s["clip"] && !s["blend"])
        Fail(s, fmt::format("state '{}' has no clip", state.name));
      c.states.push_back(std::move(state));
    }
  }

  // Transitions from any state are put before the others, each group in file order. The animator
  // takes the first of those due at the same time, so at a tie one from any state wins.
  void ReadTransitions(const YAML::Node& list, Controller& c) {
    if (!list) return;
    std::vector<Controller::Transition> from_any, from_state;
    for (const auto& t : list) {
      Controller::Transition transition;
      if (!t["from"] || !t["to"]) {
        Fail(t, "a transition has a from and a to");
        continue;
      }
      // The word is reserved here: a state of that name cannot be given as the start of a
      // transition.
      transition.from = t["from"].Scalar() == "any" ? -1 : StateIndex(t["from"], c);
      transition.to = StateIndex(t["to"], c);
      if (const auto& e = t["exit_time"]) transition.exit_time = Number(e);
      if (const auto& f = t["fade"]) transition.fade = Number(f);
      if (const auto& tr = t["trigger"]) {
        transition.trigger = ParameterIndex(tr, c);
        if (transition.trigger >= 0 &&
            c.parameters[transition.trigger].type != Controller::ParameterType::Trigger)
          Fail(tr, fmt::format("parameter '{}' is not a trigger", tr.Scalar()));
      }
      for (const auto& w : t["when"]) ReadCondition(w, c, transition);
      // Without any of these it would be due at once, in every step.
      if (!transition.exit_time && transition.trigger < 0 && transition.conditions.empty())
        Fail(t, "a transition needs an exit time, a trigger or a condition");
      (transition.from < 0 ? from_any : from_state).push_back(std::move(transition));
    }
    c.transitions = std::move(from_any);
    c.transitions.insert(c.transitions.end(), from_state.begin(), from_state.end());
  }

  // A condition is added only when it has been read in full; each early return leaves the
  // transition without it.
  void ReadCondition(const YAML::Node& w, Controller& c, Controller::Transition& t) {
    Controller::Condition condition;
    condition.parameter = ParameterIndex(w["parameter"], c);
    if (condition.parameter < 0) return;
    auto type = c.parameters[condition.parameter].type;
    if (type == Controller::ParameterType::Trigger) return Fail(w, "a trigger is tested with 'trigger:'");
    static const std::map<std::string, Controller::Op> kOps = {{">", Controller::Op::Greater},
                                                               {"<", Controller::Op::Less},
                                                               {"==", Controller::Op::Equal},
                                                               {"!=", Controller::Op::NotEqual}};
    if (const auto& op = w["op"]) {
      auto it = kOps.find(op.Scalar());
      if (it == kOps.end()) return Fail(op, fmt::format("unknown test '{}'", op.Scalar()));
      condition.op = it->second;
    }
    if (!w["value"]) return Fail(w, "a condition has a value");
    // Bools become 1 or 0, the form in which the animator keeps their values, so one float
    // comparison serves the types that can be tested.
    condition.value =
        type == Controller::ParameterType::Bool ? (Bool(w["value"]) ? 1.f : 0.f) : Number(w["value"]);
    t.conditions.push_back(condition);
  }

  // An unknown state gives 0 and not -1, which as a start would mean any state. The error keeps
  // the result from being used.
  int StateIndex(const YAML::Node& n, const Controller& c) {
    int i = c.FindState(n.Scalar());
    if (i < 0) Fail(n, fmt::format("unknown state '{}'", n.Scalar()));
    return std::max(i, 0);
  }
  // A missing node gives -1 without an error, unlike an unknown name. A blend without a parameter
  // therefore reads, and plays its first clip alone.
  int ParameterIndex(const YAML::Node& n, const Controller& c) {
    if (!n) return -1;
    int i = c.FindParameter(n.Scalar());
    if (i < 0) Fail(n, fmt::format("unknown parameter '{}'", n.Scalar()));
    return i;
  }
  // The conversion throws on text that is no number; it is caught here so that one bad value does
  // not end the reading.
  float Number(const YAML::Node& n) {
    try {
      return n.as<float>();
    } catch (const YAML::Exception&) {
      Fail(n, "expected a number");
      return 0;
    }
  }
  bool Bool(const YAML::Node& n) {
    try {
      return n.as<bool>();
    } catch (const YAML::Exception&) {
      Fail(n, "expected true or false");
      return false;
    }
  }

  const std::string& file_;
  std::vector<SceneError>& errors_;
  std::map<std::string, std::shared_ptr<AnimationClip>> inline_;
};

}  // namespace

// Only errors added by this call count, since the caller's list may already hold others. Broken
// YAML throws before there is any node to report at, so its place comes from the exception, whose
// lines count from 0.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& file, std::string_view text,
                                                              std::vector<SceneError>& errors) {
  size_t before = errors.size();
  std::shared_ptr<AnimatorController> c;
  try {
    c = Reader(file, errors).Read(YAML::Load(std::string(text)));
  } catch (const YAML::ParserException& e) {
    errors.push_back({file, e.mark.line + 1, e.msg});
  }
  return errors.size() == before ? c : nullptr;
}

// Resolves each curve as the animator will, and asks the property for its value to learn whether
// the object has what it needs. It collects every misfit instead of stopping at the first. A clip
// used by two states is checked for each, so its errors appear twice.
bool AnimatorController::CheckBindings(Object& root, std::vector<SceneError>& errors) const {
  size_t before = errors.size();
  for (const auto& state : states)
    for (const auto& point : state.clips)
      for (const auto& curve : point.clip->curves) {
        Object* target = CurveTarget(root, curve.path);
        const auto* property = AnimatableProperties::Get().Find(curve.property);
        if (!target)
          errors.push_back({point.clip->name, curve.line,
                            fmt::format("no object '{}' below '{}'", curve.path, root.Path())});
        else if (!property)
          errors.push_back(
              {point.clip->name, curve.line, fmt::format("unknown property '{}'", curve.property)});
        else if (!property->get(*target))
          errors.push_back({point.clip->name, curve.line,
                            fmt::format("'{}' has nothing for '{}'", target->Path(), curve.property)});
      }
  return errors.size() == before;
}

// Gives the first match or -1. The index stays good as long as the list is not reordered, and
// transitions and the animator store it.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

ControllerLibrary& ControllerLibrary::Get() {
  static ControllerLibrary library;
  return library;
}

// Only successes are kept: a missing or malformed file is read again, and its errors reported
// again, on the next call.
std::shared_ptr<const AnimatorController> ControllerLibrary::Load(const std::string& path,
                                                                  std::vector<SceneError>& errors) {
  for (auto& [p, c] : controllers_)
    if (p == path) return c;
  auto text = Resources::ReadText(path);
  if (!text) {
    errors.push_back({path, 0, "no such controller"});
    return nullptr;
  }
  std::shared_ptr<const AnimatorController> c = AnimatorController::Parse(path, *text, errors);
  if (c) controllers_.emplace_back(path, c);
  return c;
}

// Added controllers fill the front of the list, in order, and loaded ones follow. With two added
// and three loaded, the next goes in at index 2 and added_ becomes 3. Load takes the first match,
// so an added controller hides a loaded one of the same path but not one added earlier.
void ControllerLibrary::Add(const std::string& path, std::shared_ptr<const AnimatorController> controller) {
  controllers_.insert(controllers_.begin() + static_cast<std::ptrdiff_t>(added_++),
                      {path, std::move(controller)});
}

// A use count of 1 means that only this list holds the controller; one that an animator runs has
// more and stays. The search begins past the added entries, which have no file to be read from
// again.
void ControllerLibrary::ReleaseUnused() {
  const auto loaded = controllers_.begin() + static_cast<std::ptrdiff_t>(added_);
  controllers_.erase(std::remove_if(loaded, controllers_.end(),
                                    [](const auto& entry) { return entry.second.use_count() == 1; }),
                     controllers_.end());
}

}  // namespace engine
