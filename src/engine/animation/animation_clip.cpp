/*
 * Parses animation clips from YAML and caches them by path. ClipLibrary::Load searches its list,
 * else reads the text and hands it to AnimationClip::Parse, which loads the YAML and passes the
 * root to Read. Read sends composed clips to ClipComposer; for a plain one it gathers errors in
 * the caller's list and returns a clip only if it added none. The library's list keeps added clips
 * ahead of loaded ones, a split that ReleaseUnused depends on.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/clip_composer.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Accepts a pair such as [0.5, 2], for time 0.5 and value 2, or a map with optional tangents and
// constant flag. A wrong shape and a value that does not convert both give false, so the caller
// reports them alike; the key may then be partly filled and must be dropped.
bool ReadKey(const YAML::Node& n, Keyframe& key) {
  try {
    if (n.IsSequence() && n.size() == 2) {
      key.time = n[0].as<float>();
      key.value = n[1].as<float>();
      return true;
    }
    if (n.IsMap() && n["time"] && n["value"]) {
      key.time = n["time"].as<float>();
      key.value = n["value"].as<float>();
      if (n["in"]) key.in_tangent = n["in"].as<float>();
      if (n["out"]) key.out_tangent = n["out"].as<float>();
      if (n["constant"]) key.constant = n["constant"].as<bool>();
      return true;
    }
  } catch (const YAML::Exception&) {
  }
  return false;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Read(const std::string& file, const YAML::Node& node,
                                                   std::vector<SceneError>& errors) {
  if (ClipComposer::IsComposed(node)) return ClipComposer::Read(file, node, errors);
  // The caller's list may already hold errors from elsewhere, so success is judged by growth from
  // this count and not by emptiness.
  size_t errors_before = errors.size();
  auto fail = [&](const YAML::Node& at, std::string message) {
    errors.push_back({file, LineOf(at), std::move(message)});
  };
  if (!node.IsMap()) {
    fail(node, "a clip is a map of length, loop, curves and events");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  for (const auto& entry : node) {
    std::string key = entry.first.Scalar();
    const YAML::Node& value = entry.second;
    // Caught per entry, so a malformed one does not keep the later entries from being checked. An
    // exception within curves or events abandons the rest of that list.
    try {
      if (key == "length") {
        clip->length = value.as<float>();
        // Written as a negation so that NaN fails too, since comparing it with 0 is false.
        if (!(clip->length > 0)) fail(value, "a clip's length must be above 0");
      } else if (key == "loop") {
        clip->loop = value.as<bool>();
      } else if (key == "curves") {
        for (const auto& c : value) {
          ClipCurve curve;
          curve.line = LineOf(c);
          if (c["path"]) curve.path = c["path"].Scalar();
          if (!c["property"]) {
            fail(c, "a curve names its property");
            continue;
          }
          curve.property = c["property"].Scalar();
          if (c["relative"]) curve.relative = c["relative"].as<bool>();
          bool on_off = curve.property == "active";
          std::vector<Keyframe> keys;
          for (const auto& k : c["keys"]) {
            Keyframe key;
            if (!ReadKey(k, key)) {
              fail(k, "a key is [time, value] or {time, value, in, out, constant}");
              continue;
            }
            // Each key of an "active" curve is made constant whatever the file says, as on and off
            // have nothing in between.
            key.constant = key.constant || on_off;
            keys.push_back(key);
          }
          // Tested before the keys are moved into the curve below. Parsing goes on after the
          // report, and the error alone voids the clip at the end.
          if (keys.empty()) fail(c, fmt::format("the curve of '{}' has no keys", curve.property));
          // Looks for written tangents in the file's nodes. One key with "in" or "out" is enough
          // to keep the whole curve from being smoothed, its other keys included.
          bool tangents_given = std::any_of(c["keys"].begin(), c["keys"].end(), [](const YAML::Node& k) {
            return k.IsMap() && (k["in"] || k["out"]);
          });
          curve.curve = AnimationCurve(std::move(keys));
          if (!tangents_given) curve.curve.SmoothTangents();
          clip->curves.push_back(std::move(curve));
        }
      } else if (key == "events") {
        for (const auto& e : value) {
          AnimationEvent event;
          if (!e["time"] || !e["method"]) {
            fail(e, "an event has a time and a method");
            continue;
          }
          event.time = e["time"].as<float>();
          event.method = e["method"].Scalar();
          if (e["arg"]) event.arg = e["arg"].as<float>();
          clip->events.push_back(std::move(event));
        }
      } else if (key != "name") {
        // An unknown key is an error, so a misspelt one is noticed. "name" passes without being
        // read, and Parse sets the clip's name from the file.
        fail(entry.first, fmt::format("a clip has no '{}'", key));
      }
    } catch (const YAML::Exception&) {
      fail(value, fmt::format("malformed '{}'", key));
    }
  }
  // Waits until all entries are read, because length may follow events in the file. Both ends are
  // allowed: with a length of 2, times 0 and 2 pass and 2.1 fails.
  for (const auto& e : clip->events)
    if (e.time < 0 || e.time > clip->length)
      errors.push_back({file, 0, fmt::format("event {} at {} s lies outside the clip", e.method, e.time)});
  // Stable, so events at the same time keep their order in the file.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  if (errors.size() != errors_before) return nullptr;
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& file, std::string_view text,
                                                    std::vector<SceneError>& errors) {
  try {
    auto clip = Read(file, YAML::Load(std::string(text)), errors);
    if (clip) clip->name = file;
    return clip;
  } catch (const YAML::ParserException& e) {
    // The parser counts lines from 0, the reports from 1.
    errors.push_back({file, e.mark.line + 1, e.msg});
    return nullptr;
  }
}

ClipLibrary& ClipLibrary::Get() {
  static ClipLibrary library;
  return library;
}

std::shared_ptr<const AnimationClip> ClipLibrary::Load(const std::string& path,
                                                       std::vector<SceneError>& errors) {
  // Searched from the front, so a clip added under a path is found before one loaded from the same
  // path.
  for (auto& [p, clip] : clips_)
    if (p == path) return clip;
  auto text = Resources::ReadText(path);
  if (!text) {
    errors.push_back({path, 0, "no such clip"});
    return nullptr;
  }
  std::shared_ptr<const AnimationClip> clip = AnimationClip::Parse(path, *text, errors);
  // A failed clip is not cached, so the next Load of its path reads the text and reports the
  // errors again.
  if (clip) clips_.emplace_back(path, clip);
  return clip;
}

void ClipLibrary::Add(const std::string& path, std::shared_ptr<const AnimationClip> clip) {
  // Inserts at the end of the added block and grows the block: with 2 added and 3 loaded clips,
  // the new one lands at index 2 and added_ becomes 3.
  clips_.insert(clips_.begin() + static_cast<std::ptrdiff_t>(added_++), {path, std::move(clip)});
}

void ClipLibrary::ReleaseUnused() {
  // Starts past the added clips, which are kept whether used or not. Among the loaded ones, a use
  // count of 1 means that the list holds the last reference.
  const auto loaded = clips_.begin() + static_cast<std::ptrdiff_t>(added_);
  clips_.erase(
      std::remove_if(loaded, clips_.end(), [](const auto& entry) { return entry.second.use_count() == 1; }),
      clips_.end());
}

}  // namespace engine
