#include "engine/animation/clip_composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/follow_through.h"
#include "engine/animation/motion_tracks.h"
#include "engine/animation/motions.h"

namespace engine {
namespace {

constexpr float kDefaultBlend = 0.3f;      // seconds to ease into a pose
constexpr float kWindUpBlend = 0.6f;       // poses eased at least this long wind up and settle
constexpr float kPoseMoveDuration = 1.4f;  // seconds of lie_down, sit_down, stand_up
constexpr float kTurnTolerance = 0.02f;    // degrees a curve may stray from the composed motion
constexpr float kMoveTolerance = 0.0002f;  // metres
constexpr float kSizeTolerance = 0.001f;   // share of a bone's size

struct PoseMove {
  std::string_view motion, pose;
};
constexpr PoseMove kPoseMoves[] = {{"lie_down", "lie"}, {"sit_down", "sit"}, {"stand_up", "stand"}};

struct Placed {
  float at = 0;
  const PoseSet::Pose* pose = nullptr;
  float blend = 0;
};

// Share of the way into a pose: eased, and for slow moves a small wind-up and a settle past it.
float Into(float u, bool wind_up) {
  u = std::clamp(u, 0.f, 1.f);
  const float s = u * u * (3 - 2 * u);
  if (!wind_up) return s;
  // A dip back before the move and a swing past the end that dies away: both zero at u = 0 and 1.
  return s - 0.35f * std::sin(3.14159265f * u) * (1 - u) * (1 - u) +
         0.25f * std::sin(3.14159265f * u) * u * u * (1 - u);
}

void LayPoses(std::vector<Placed> placed, MotionTracks& base) {
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.at < b.at; });
  for (const Placed& p : placed) {
    const int first = int(std::ceil(p.at / base.TimeOf(1) - 1e-4f));
    for (int bone = 0; bone < base.Bones(); ++bone) {
      const PoseSet::BonePose* set = nullptr;
      for (const auto& b : p.pose->bones)
        if (b.bone == bone) set = &b;
      if (!set && !p.pose->all) continue;
      for (int c = 0; c < kChannelCount; ++c) {
        const bool size = Channel(c) == Channel::Scale;
        if (size && set && !set->scale) continue;  // naming a bone to turn it keeps its size
        if (!size && set && set->size_only) continue;
        const float target = !set ? 0.f : size ? *set->scale - 1 : c < 3 ? set->turn[c] : set->move[c - 3];
        std::vector<float>& track = base.Track(bone, Channel(c));
        const float from = base.Sample(bone, Channel(c), p.at);
        for (int i = std::max(0, first); i < base.Samples(); ++i) {
          const float u = p.blend > 0 ? (base.TimeOf(i) - p.at) / p.blend : 1.f;
          track[size_t(i)] = from + (target - from) * Into(u, p.blend >= kWindUpBlend);
        }
      }
    }
  }
}

// Keys at the samples a straight line between kept keys cannot stand in for.
std::vector<Keyframe> Reduce(const MotionTracks& tracks, const std::vector<float>& values, float tolerance) {
  std::vector<Keyframe> keys{{tracks.TimeOf(0), values[0]}};
  const int n = int(values.size());
  int anchor = 0;
  while (anchor < n - 1) {
    int end = anchor + 1;
    // Through a run of one value the line is that value exactly, so every candidate in it fits
    // without a check: a bone at rest costs one pass, not one per candidate.
    int flat_end = anchor;
    while (flat_end + 1 < n && values[size_t(flat_end + 1)] == values[size_t(anchor)]) ++flat_end;
    for (int candidate = anchor + 2; candidate < n; ++candidate) {
      bool fits = true;
      for (int i = candidate <= flat_end ? candidate : anchor + 1; i < candidate && fits; ++i) {
        const float f = float(i - anchor) / float(candidate - anchor);
        const float line = values[size_t(anchor)] + (values[size_t(candidate)] - values[size_t(anchor)]) * f;
        fits = std::abs(line - values[size_t(i)]) <= tolerance;
      }
      if (!fits) break;
      end = candidate;
    }
    keys.push_back({tracks.TimeOf(end), values[size_t(end)]});
    anchor = end;
  }
  return keys;
}

std::optional<int> ReadSide(const YAML::Node& node) {
  const std::string s = node.Scalar();
  if (s == "L" || s == "left") return 1;
  if (s == "R" || s == "right") return -1;
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AnimationClip> ClipComposer::Read(const std::string& file, const YAML::Node& node,
                                                  std::vector<SceneError>& errors) {
  const std::string rig_name = node["rig"].Scalar();
  auto rig = Rig::Load(rig_name, errors);
  if (!rig) {
    errors.push_back({file, LineOf(node["rig"]), fmt::format("no rig '{}' for this clip", rig_name)});
    return nullptr;
  }
  auto poses = PoseSet::Load(*rig, errors);
  if (!poses) return nullptr;
  return Compose(file, node, *rig, *poses, errors);
}

std::shared_ptr<AnimationClip> ClipComposer::Compose(const std::string& file, const YAML::Node& node,
                                                     const Rig& base_rig, const PoseSet& poses,
                                                     std::vector<SceneError>& errors) {
  const size_t errors_before = errors.size();
  auto fail = [&](const YAML::Node& at, std::string message) {
    errors.push_back({file, LineOf(at), std::move(message)});
  };
  // Bones a character adds to its rig that swing after their parents: a scarf, a long tail. Added
  // after the rig's own, so the poses' bone numbers hold.
  std::vector<std::string> followers;
  std::shared_ptr<const Rig> extended;
  if (const YAML::Node list = node["followers"]) {
    std::vector<Rig::Bone> bones = base_rig.Bones();
    for (const auto& f : list) {
      if (!f.IsMap() || !f["name"] || !f["parent"]) {
        fail(f, "a follower is {name, parent}");
        continue;
      }
      const std::string name = f["name"].Scalar(), parent = f["parent"].Scalar();
      followers.push_back(name);
      if (base_rig.Find(name) >= 0) continue;  // the model's own rig has it already
      int parent_index = -1;
      for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == parent) parent_index = int(i);
      if (parent_index < 0) {
        fail(f, fmt::format("follower '{}': the {} rig has no bone '{}'", name, base_rig.Name(), parent));
        continue;
      }
      bones.push_back({name, parent_index, glm::vec3(0), ""});
    }
    extended = Rig::Make(base_rig.Name(), std::move(bones));
  }
  const Rig& rig = extended ? *extended : base_rig;
  // Poses of the clip's own, over the rig and its followers: a tail a character adds can curl.
  std::shared_ptr<const PoseSet> own;
  if (const YAML::Node list = node["poses"]) {
    YAML::Node wrapped;
    wrapped["poses"] = list;
    own = PoseSet::Read(file, wrapped, rig, errors);
  }
  auto find_pose = [&](const std::string& name) {
    const PoseSet::Pose* found = own ? own->Find(name) : nullptr;
    return found && found->name != "rest" ? found : poses.Find(name);
  };
  // What the plain clip format reads (length, loop, events, curves) it reads here too.
  YAML::Node plain(YAML::NodeType::Map);
  bool idle = true;
  uint64_t seed = 1;
  YAML::Node timeline;
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    try {
      if (key == "rig" || key == "followers" || key == "poses") {
      } else if (key == "idle") {
        idle = entry.second.as<bool>();
      } else if (key == "seed") {
        seed = entry.second.as<uint64_t>();
      } else if (key == "timeline") {
        timeline = entry.second;
      } else if (key == "length" || key == "loop" || key == "events" || key == "curves" || key == "name") {
        plain[key] = entry.second;
      } else {
        fail(entry.first,
             fmt::format("a composed clip has no '{}' (rig, length, loop, seed, idle, followers, poses, "
                         "timeline, events, curves)",
                         key));
      }
    } catch (const YAML::Exception&) {
      fail(entry.second, fmt::format("malformed '{}'", key));
    }
  }

  struct Laid {
    std::string motion;
    MotionParams params;
  };
  std::vector<Laid> motions;
  std::vector<Placed> placed;
  if (const PoseSet::Pose* stand = poses.Find("stand")) placed.push_back({0, stand, 0});
  float end = 0;
  const bool has_timeline = timeline.IsDefined() && !timeline.IsNull();
  if (has_timeline && !timeline.IsSequence())
    fail(timeline, "a timeline is a list of {at, motion | pose, ...}");
  for (const auto& item :
       has_timeline&& timeline.IsSequence() ? timeline : YAML::Node(YAML::NodeType::Sequence)) {
    if (!item.IsMap()) {
      fail(item, "a timeline entry is {at, motion: NAME, ...} or {at, pose: NAME}");
      continue;
    }
    MotionParams params;
    params.seed = seed;
    std::string motion, pose;
    float blend = -1;
    try {
      for (const auto& kv : item) {
        const std::string key = kv.first.Scalar();
        const YAML::Node& v = kv.second;
        if (key == "at")
          params.at = v.as<float>();
        else if (key == "motion")
          motion = v.Scalar();
        else if (key == "pose")
          pose = v.Scalar();
        else if (key == "duration")
          params.duration = v.as<float>();
        else if (key == "amount")
          params.amount = v.as<float>();
        else if (key == "step")
          params.step = v.as<float>();
        else if (key == "pace")
          params.pace = v.as<float>();
        else if (key == "blend")
          blend = v.as<float>();
        else if (key == "seed")
          params.seed = v.as<uint64_t>();
        else if (key == "side") {
          auto side = ReadSide(v);
          if (!side) fail(v, "a side is L or R");
          params.side = side.value_or(0);
        } else {
          fail(kv.first, fmt::format("a timeline entry has no '{}'", key));
        }
      }
    } catch (const YAML::Exception&) {
      fail(item, "malformed timeline entry");
      continue;
    }
    if (motion.empty() == pose.empty()) {
      fail(item, "a timeline entry names one motion or one pose");
      continue;
    }
    if (params.at < 0 || params.duration < 0 || params.pace <= 0) {
      fail(item, "times and durations are not negative, and a pace is above 0");
      continue;
    }
    for (const PoseMove& m : kPoseMoves)
      if (motion == m.motion) {
        pose = m.pose;
        motion.clear();
        if (blend < 0) blend = params.duration > 0 ? params.duration : kPoseMoveDuration;
      }
    if (!pose.empty()) {
      const PoseSet::Pose* found = find_pose(pose);
      if (!found) {
        fail(item, fmt::format("the {} rig has no pose '{}'", rig.Name(), pose));
        continue;
      }
      if (blend < 0) blend = params.at > 0 ? kDefaultBlend : 0;
      placed.push_back({params.at, found, blend});
      end = std::max(end, params.at + blend);
    } else if (!Motions::Known(motion)) {
      fail(item, fmt::format("no motion '{}'", motion));
    } else {
      motions.push_back({motion, params});
      if (params.duration <= 0 && Motions::RunsToEnd(motion) && !plain["length"])
        fail(item, fmt::format("{} lasts to the clip's end: give the clip a length or the motion a duration",
                               motion));
      const float duration =
          params.duration > 0 ? params.duration : Motions::DefaultDuration(motion, params, 0);
      end = std::max(end, params.at + duration);
    }
  }
  if (!plain["length"]) plain["length"] = std::max(end, 0.1f);
  if (errors.size() != errors_before) return nullptr;

  auto clip = AnimationClip::Read(file, plain, errors);
  if (!clip) return nullptr;
  const int bones = int(rig.Bones().size());
  MotionTracks base(bones, clip->length, clip->loop);
  LayPoses(placed, base);
  MotionTracks tracks(bones, clip->length, clip->loop);
  if (idle) {
    MotionParams p;
    p.seed = seed;
    p.duration = clip->length;
    p.whole_loop = clip->loop;
    Motions::Lay("idle", p, rig, tracks);
  }
  for (Laid& m : motions) {
    if (m.params.duration <= 0)
      m.params.duration = Motions::DefaultDuration(m.motion, m.params, clip->length);
    m.params.whole_loop = clip->loop && m.params.at == 0 && m.params.duration >= clip->length;
    Motions::Lay(m.motion, m.params, rig, tracks);
  }
  for (int b = 0; b < bones; ++b)
    for (int c = 0; c < kChannelCount; ++c) {
      std::vector<float>& t = tracks.Track(b, Channel(c));
      const std::vector<float>& under = base.Track(b, Channel(c));
      for (size_t i = 0; i < t.size(); ++i) t[i] += under[i];
    }
  // A blink over shut eyes keeps them shut rather than turning the lids on into the head.
  for (const char* lid : {"lidL", "lidR"})
    if (const int b = rig.Find(lid); b >= 0)
      for (float& v : tracks.Track(b, Channel::TurnX)) v = std::clamp(v, Motions::kLidsClosed, 0.f);
  FollowThrough::Apply(rig, tracks, followers);

  // Every bone's turn is written, so that a clip leaves no bone where another clip put it; a bone's
  // place and size are written where a pose of the rig or this clip moves or sizes it, and always
  // for the root, which carries the whole character.
  constexpr const char* kAxes[] = {"x", "y", "z"};
  for (int b = 0; b < bones; ++b) {
    const Rig::Bone& bone = rig.Bones()[size_t(b)];
    bool placed_anywhere = bone.parent < 0, sized_anywhere = bone.parent < 0;
    for (const PoseSet* set : {&poses, own.get()}) {
      if (!set) continue;
      for (const auto& pose : set->Poses())
        for (const auto& bp : pose.bones) {
          if (bp.bone == b && bp.move != glm::vec3(0)) placed_anywhere = true;
          if (bp.bone == b && bp.scale) sized_anywhere = true;
        }
    }
    for (int c = 0; c < 3; ++c) placed_anywhere = placed_anywhere || tracks.Moves(b, Channel(c + 3));
    sized_anywhere = sized_anywhere || tracks.Moves(b, Channel::Scale);
    if (sized_anywhere) {
      std::vector<float> values = tracks.Track(b, Channel::Scale);
      // A settle past nothing would turn the bone inside out.
      for (float& v : values) v = std::max(0.f, v + 1);
      const AnimationCurve size(Reduce(tracks, values, kSizeTolerance));
      for (const char* axis : kAxes) {
        ClipCurve curve;
        curve.path = bone.path;
        curve.property = fmt::format("scale.{}", axis);
        curve.curve = size;
        curve.curve.SmoothTangents();
        curve.line = LineOf(node);
        clip->curves.push_back(std::move(curve));
      }
    }
    for (int c = 0; c < 6; ++c) {
      const bool move = c >= 3;
      if (move && !placed_anywhere) continue;
      std::vector<float> values = tracks.Track(b, Channel(c));
      if (move)
        for (float& v : values) v += bone.rest_local[c - 3];
      ClipCurve curve;
      curve.path = bone.path;
      curve.property = fmt::format("{}.{}", move ? "position" : "euler", kAxes[c % 3]);
      curve.curve = AnimationCurve(Reduce(tracks, values, move ? kMoveTolerance : kTurnTolerance));
      curve.curve.SmoothTangents();
      curve.line = LineOf(node);
      if (move) curve.rig_rest = bone.rest_local[c - 3];
      clip->curves.push_back(std::move(curve));
    }
  }
  return clip;
}

}  // namespace engine
