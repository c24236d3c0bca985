#include "engine/animation/clip_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/simple_animation.h"
#include "engine/render/bone_palette.h"
#include "engine/render/mesh_file.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

// A small two-legged rig: the bones composed clips lean on, at the cast's proportions.
constexpr const char* kRigYaml = R"(rigs:
  tiny:
    - {name: hips, at: [0, 0.4, 0]}
    - {name: chest, parent: hips, at: [0, 0.8, 0]}
    - {name: head, parent: chest, at: [0, 1, 0]}
    - {name: earL, parent: head, at: [0.3, 1.4, 0]}
    - {name: mouth, parent: head, at: [0, 1.1, -0.4]}
    - {name: lidL, parent: head, at: [0.1, 1.3, -0.2]}
    - {name: lidR, parent: head, at: [-0.1, 1.3, -0.2]}
    - {name: cheekL, parent: head, at: [0.2, 1.1, -0.3]}
    - {name: cheekR, parent: head, at: [-0.2, 1.1, -0.3]}
    - {name: armL, parent: chest, at: [0.3, 0.8, 0]}
    - {name: armR, parent: chest, at: [-0.3, 0.8, 0]}
)";
constexpr const char* kPosesYaml = R"(poses:
  sit: {hips: {move: [0, -0.2, 0]}}
  wave: {armR: [0, 0, -120]}
  mouth_open: {mouth: {move: [0, 0, -0.03]}}
  eyes_closed: {lidL: [-65, 0, 0], lidR: [-65, 0, 0]}
)";

class ClipComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<SceneError> errors;
    rig_ = Rig::Read("rigs.yaml", "tiny", YAML::Load(kRigYaml)["rigs"]["tiny"], errors);
    ASSERT_TRUE(rig_);
    poses_ = PoseSet::Read("poses.yaml", YAML::Load(kPosesYaml), *rig_, errors);
    ASSERT_TRUE(poses_);
  }
  std::shared_ptr<AnimationClip> Compose(const std::string& yaml) {
    errors_.clear();
    return ClipComposer::Compose("clip.yaml", YAML::Load(yaml), *rig_, *poses_, errors_);
  }
  static const AnimationCurve* CurveOf(const AnimationClip& clip, const std::string& path,
                                       const std::string& property) {
    for (const ClipCurve& c : clip.curves)
      if (c.path == path && c.property == property) return &c.curve;
    return nullptr;
  }
  std::shared_ptr<const Rig> rig_;
  std::shared_ptr<const PoseSet> poses_;
  std::vector<SceneError> errors_;
};

TEST_F(ClipComposerTest, TimelinesBecomeCurvesOnBonePaths) {
  struct Case {
    const char* timeline;
    const char* path;
    const char* property;
    float time;
    float value;
  };
  const Case cases[] = {
      // A pose holds from its time; a move is added to the bone's rest place.
      {"[{at: 0, pose: sit}]", "hips", "position.y", 0.5f, 0.2f},
      {"[{at: 0, pose: mouth_open}]", "hips/chest/head/mouth", "position.z", 0.9f, -0.43f},
      // Eased in over its blend: halfway at half the blend, there at its end.
      {"[{at: 1, pose: wave, blend: 0.5}]", "hips/chest/armR", "euler.z", 1.25f, -60},
      {"[{at: 1, pose: wave, blend: 0.5}]", "hips/chest/armR", "euler.z", 1.8f, -120},
      {"[{at: 1, pose: wave, blend: 0.5}]", "hips/chest/armR", "euler.z", 0.9f, 0},
      // A blink shuts both lids and opens them again.
      {"[{at: 0.5, motion: blink}]", "hips/chest/head/lidR", "euler.x", 0.59f, -65},
      {"[{at: 0.5, motion: blink}]", "hips/chest/head/lidL", "euler.x", 0.8f, 0},
      // Over shut eyes a blink keeps them shut.
      {"[{at: 0, pose: eyes_closed}, {at: 0.5, motion: blink}]", "hips/chest/head/lidL", "euler.x", 0.59f,
       -65},
      // A nod winds up (head up) before it dips, and is scaled by its amount.
      {"[{at: 0, motion: nod}]", "hips/chest/head", "euler.x", 0.1f, 3},
      {"[{at: 0, motion: nod}]", "hips/chest/head", "euler.x", 0.3f, -14},
      {"[{at: 0, motion: nod, amount: 0.5}]", "hips/chest/head", "euler.x", 0.3f, -7},
      // A point is written for the left arm; the right side mirrors it and leaves the left alone.
      {"[{at: 0, motion: point, side: R, duration: 1}]", "hips/chest/armR", "euler.x", 0.32f, 78},
      {"[{at: 0, motion: point, side: R, duration: 1}]", "hips/chest/armR", "euler.z", 0.56f, -22},
      {"[{at: 0, motion: point, side: R, duration: 1}]", "hips/chest/armL", "euler.x", 0.32f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.timeline) + " " + c.path + " " + c.property);
    auto clip = Compose(std::string("{rig: tiny, length: 2, idle: false, timeline: ") + c.timeline + "}");
    ASSERT_TRUE(clip) << (errors_.empty() ? "" : errors_[0].Text());
    const AnimationCurve* curve = CurveOf(*clip, c.path, c.property);
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->Evaluate(c.time), c.value, 0.35f + std::abs(c.value) * 0.03f);
  }
}

TEST_F(ClipComposerTest, EveryBoneIsWrittenSoNoClipLeavesAnotherClipsTurnBehind) {
  auto clip = Compose("{rig: tiny, length: 1, idle: false, timeline: [{at: 0, motion: blink}]}");
  ASSERT_TRUE(clip);
  for (const Rig::Bone& bone : rig_->Bones())
    for (const char* axis : {"euler.x", "euler.y", "euler.z"})
      EXPECT_NE(CurveOf(*clip, bone.path, axis), nullptr) << bone.path << " " << axis;
  // The length is the timeline's end when the clip does not give one.
  auto open = Compose("{rig: tiny, timeline: [{at: 0.5, motion: nod, duration: 1.5}]}");
  ASSERT_TRUE(open);
  EXPECT_FLOAT_EQ(open->length, 2);
}

TEST_F(ClipComposerTest, EarsFollowTheHeadLateAndSettle) {
  auto clip = Compose("{rig: tiny, length: 3, idle: false, timeline: [{at: 0, motion: shake_head}]}");
  ASSERT_TRUE(clip);
  const AnimationCurve* head = CurveOf(*clip, "hips/chest/head", "euler.y");
  const AnimationCurve* ear = CurveOf(*clip, "hips/chest/head/earL", "euler.y");
  ASSERT_TRUE(head && ear);
  // Where each points: the ear turns with its head, plus its own lag.
  auto peak = [](auto&& value) {
    float best = 0, at = 0;
    for (float t = 0; t < 3; t += 1.f / 120)
      if (std::abs(value(t)) > best) best = std::abs(value(t)), at = t;
    return at;
  };
  const float head_peak = peak([&](float t) { return head->Evaluate(t); });
  const float ear_peak = peak([&](float t) { return head->Evaluate(t) + ear->Evaluate(t); });
  EXPECT_GT(ear_peak, head_peak + 0.05f);
  EXPECT_GT(std::abs(ear->Evaluate(0.3f)), 1.f);
  EXPECT_LT(std::abs(ear->Evaluate(3)), 0.5f);  // settled after the head came home
}

TEST_F(ClipComposerTest, BonesACharacterAddsCanFollowToo) {
  auto clip = Compose(
      "{rig: tiny, length: 2, idle: false, followers: [{name: scarf, parent: chest}], "
      "timeline: [{at: 0, motion: jump, duration: 1.2}]}");
  ASSERT_TRUE(clip) << errors_[0].Text();
  const AnimationCurve* scarf = CurveOf(*clip, "hips/chest/scarf", "euler.x");
  ASSERT_NE(scarf, nullptr);
  float most = 0;
  for (float t = 0; t < 2; t += 0.05f) most = std::max(most, std::abs(scarf->Evaluate(t)));
  EXPECT_GT(most, 2.f);
  EXPECT_FALSE(Compose("{rig: tiny, length: 1, followers: [{name: scarf, parent: neck}]}"));
  EXPECT_NE(errors_[0].message.find("no bone 'neck'"), std::string::npos) << errors_[0].message;
}

TEST_F(ClipComposerTest, LoopingClipsRunSmoothlyThroughTheSeam) {
  for (const char* motion : {"walk", "sleep"}) {
    auto clip =
        Compose(std::string("{rig: tiny, length: 4.44, loop: true, seed: 3, timeline: [{at: 0, motion: ") +
                motion + "}]}");
    ASSERT_TRUE(clip);
    // From just before the end round to just after the start is one small step, like any other.
    constexpr float kStep = 1.f / 60;
    for (const ClipCurve& c : clip->curves) {
      SCOPED_TRACE(std::string(motion) + " " + c.path + " " + c.property);
      const float end = c.curve.Evaluate(clip->length), start = c.curve.Evaluate(0);
      EXPECT_NEAR(start, end, 0.05f);
      EXPECT_NEAR(c.curve.Evaluate(clip->length - kStep), start, 1.5f);
      EXPECT_NEAR(c.curve.Evaluate(kStep), end, 1.5f);
    }
  }
}

TEST_F(ClipComposerTest, IdleBlinksAtSeededTimes) {
  auto blinks = [&](int seed) {
    auto clip = Compose("{rig: tiny, length: 12, loop: true, seed: " + std::to_string(seed) + "}");
    EXPECT_TRUE(clip);
    std::vector<float> shut;
    if (!clip) return shut;
    const AnimationCurve* lid = CurveOf(*clip, "hips/chest/head/lidL", "euler.x");
    bool closed = false;
    for (float t = 0; t < 12; t += 1.f / 60) {
      const bool now = lid->Evaluate(t) < -50;
      if (now && !closed) shut.push_back(t);
      closed = now;
    }
    return shut;
  };
  const std::vector<float> first = blinks(5);
  EXPECT_GE(first.size(), 3u);  // every few seconds
  for (size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i] - first[i - 1], 0.25f);
  EXPECT_EQ(blinks(5), first);
  EXPECT_NE(blinks(6), first);
}

TEST_F(ClipComposerTest, AClipsOwnPosesReachTheBonesItsCharacterAdds) {
  auto clip = Compose(
      "{rig: tiny, idle: false, followers: [{name: tail1, parent: hips}], "
      "poses: {curled: {tail1: [40, 0, 0], head: [-20, 0, 0]}, sit: {hips: {move: [0, -0.3, 0]}}}, "
      "timeline: [{at: 0, pose: sit}, {at: 0.5, pose: curled, blend: 0.5}]}");
  ASSERT_TRUE(clip) << errors_[0].Text();
  EXPECT_NEAR(CurveOf(*clip, "hips/tail1", "euler.x")->Evaluate(1), 40, 0.5f);
  EXPECT_NEAR(CurveOf(*clip, "hips/chest/head", "euler.x")->Evaluate(1), -20, 0.5f);
  EXPECT_NEAR(CurveOf(*clip, "hips", "position.y")->Evaluate(1), 0.1f, 0.001f);  // its sit wins
  EXPECT_FALSE(Compose("rig: tiny\nlength: 1\nposes:\n  curled: {tail1: [40, 0, 0]}\n"));
  ASSERT_FALSE(errors_.empty());
  EXPECT_EQ(errors_[0].Text(), "clip.yaml:4: pose 'curled': the tiny rig has no bone 'tail1'");
}

// The root carries the whole character: a clip moves and shrinks all of it through the root's pose,
// a later pose that only turns the root keeps its size, one that only sizes it keeps its turn and
// place, and a wound-up shrink never turns it inside out. Every clip writes the root's size, so a
// clip that shrank the character is undone by the next.
TEST_F(ClipComposerTest, TheRootMovesAndSizesTheWholeCharacter) {
  auto clip = Compose(
      "{rig: tiny, length: 3, idle: false, "
      "poses: {dive: {hips: {move: [0, 0.2, -0.9]}}, gone: {hips: {scale: 0}}, tip: {hips: [-40, 0, 0]}}, "
      "timeline: [{at: 0.9, pose: dive, blend: 0.3}, {at: 1, pose: gone, blend: 0.8}, "
      "{at: 2, pose: tip, blend: 0.3}]}");
  ASSERT_TRUE(clip) << errors_[0].Text();
  struct Case {
    const char* property;
    float time;
    float value;
  };
  const Case cases[] = {
      {"scale.y", 0.5f, 1},       {"scale.x", 1.9f, 0}, {"position.z", 1.9f, -0.9f},
      {"position.y", 1.9f, 0.6f}, {"scale.z", 2.9f, 0}, {"euler.x", 2.9f, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " at " + std::to_string(c.time));
    const AnimationCurve* curve = CurveOf(*clip, "hips", c.property);
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->Evaluate(c.time), c.value, 0.01f + std::abs(c.value) * 0.01f);
  }
  for (float t = 0; t <= 3; t += 0.01f)
    EXPECT_GE(CurveOf(*clip, "hips", "scale.y")->Evaluate(t), -1e-3f) << t;

  auto plain = Compose("{rig: tiny, length: 1, timeline: [{at: 0, motion: nod}]}");
  ASSERT_TRUE(plain);
  ASSERT_NE(CurveOf(*plain, "hips", "scale.x"), nullptr);
  EXPECT_FLOAT_EQ(CurveOf(*plain, "hips", "scale.x")->Evaluate(0.5f), 1);
  EXPECT_EQ(CurveOf(*plain, "hips/chest", "scale.x"), nullptr);

  errors_.clear();
  EXPECT_FALSE(
      PoseSet::Read("poses.yaml", YAML::Load("poses:\n  big:\n    hips: {scale: -1}\n"), *rig_, errors_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].line, 3);
}

// Walking in place keeps the standing foot planted: over a step it is carried back by the step
// at an even speed, whether the leg is one segment or bends at a knee on the way to the foot.
// A chew opens and shuts the mouth a few times a second with both cheeks puffed outwards, and the
// face is as it was before it starts and after it ends.
TEST_F(ClipComposerTest, AChewWorksTheMouthInQuickBitesWithTheCheeksPuffed) {
  auto clip =
      Compose("{rig: tiny, length: 3, idle: false, timeline: [{at: 0.5, motion: chew, duration: 2}]}");
  ASSERT_TRUE(clip) << (errors_.empty() ? "" : errors_[0].Text());
  const AnimationCurve* mouth = CurveOf(*clip, "hips/chest/head/mouth", "position.z");
  const AnimationCurve* cheek_l = CurveOf(*clip, "hips/chest/head/cheekL", "position.x");
  const AnimationCurve* cheek_r = CurveOf(*clip, "hips/chest/head/cheekR", "position.x");
  ASSERT_TRUE(mouth && cheek_l && cheek_r);
  constexpr float kMouthRest = -0.4f, kCheekRest = 0.2f;  // local to the head
  int bites = 0;
  bool open = false;
  for (float t = 0.5f; t <= 2.5f; t += 1 / 120.f) {
    const float out = kMouthRest - mouth->Evaluate(t);
    if (!open && out > 0.01f) ++bites;
    if (out > 0.01f) open = true;
    if (out < 0.004f) open = false;
  }
  EXPECT_GE(bites, 4);
  EXPECT_LE(bites, 6);
  for (float t : {1.2f, 1.5f, 2.f}) {
    EXPECT_GT(cheek_l->Evaluate(t), kCheekRest + 0.004f) << t;
    EXPECT_LT(cheek_r->Evaluate(t), -kCheekRest - 0.004f) << t;
  }
  for (float t : {0.3f, 2.8f}) {
    EXPECT_NEAR(mouth->Evaluate(t), kMouthRest, 1e-4f) << t;
    EXPECT_NEAR(cheek_l->Evaluate(t), kCheekRest, 1e-4f) << t;
    EXPECT_NEAR(cheek_r->Evaluate(t), -kCheekRest, 1e-4f) << t;
  }
}

TEST(ComposedWalk, AStandingFootMovesBackAtTheMoversSpeed) {
  const char* kLegs[] = {
      R"([{name: hips, at: [0, 0.5, 0]},
          {name: legL, parent: hips, at: [0.2, 0.45, 0]}, {name: footL, parent: legL, at: [0.2, 0.05, 0]},
          {name: legR, parent: hips, at: [-0.2, 0.45, 0]}, {name: footR, parent: legR, at: [-0.2, 0.05, 0]}])",
      R"([{name: hips, at: [0, 0.5, 0]},
          {name: legL, parent: hips, at: [0.2, 0.45, 0]}, {name: kneeL, parent: legL, at: [0.2, 0.25, 0]},
          {name: footL, parent: kneeL, at: [0.2, 0.05, 0]},
          {name: legR, parent: hips, at: [-0.2, 0.45, 0]}, {name: kneeR, parent: legR, at: [-0.2, 0.25, 0]},
          {name: footR, parent: kneeR, at: [-0.2, 0.05, 0]}])",
  };
  constexpr float kStep = 0.3f, kPace = 2, kLeg = 0.4f;  // metres, steps a second, hip to foot
  for (const char* legs : kLegs) {
    SCOPED_TRACE(legs);
    std::vector<SceneError> errors;
    auto rig = Rig::Read("rigs.yaml", "legs", YAML::Load(legs), errors);
    ASSERT_TRUE(rig);
    auto poses = PoseSet::Read("poses.yaml", YAML::Load("poses: {}"), *rig, errors);
    ASSERT_TRUE(poses);
    auto clip = ClipComposer::Compose(
        "walk.yaml",
        YAML::Load("{rig: legs, length: 2, loop: true, idle: false, timeline: [{at: 0, motion: walk, "
                   "step: 0.3, pace: 2}]}"),
        *rig, *poses, errors);
    ASSERT_TRUE(clip) << errors[0].Text();
    const AnimationCurve* leg = nullptr;
    for (const ClipCurve& c : clip->curves)
      if (c.path == "hips/legL" && c.property == "euler.x") leg = &c.curve;
    ASSERT_NE(leg, nullptr);
    auto reach = [&](float t) { return kLeg * std::sin(glm::radians(leg->Evaluate(t))); };
    float most = -1, least = 1;
    for (float t = 0; t < 2; t += 1.f / 120) {
      most = std::max(most, reach(t));
      least = std::min(least, reach(t));
    }
    EXPECT_NEAR(most - least, kStep, 0.01f);
    // The left foot bears weight over the first half of each second-long stride.
    for (float t : {0.1f, 0.2f, 0.3f})
      EXPECT_NEAR(reach(t) - reach(t + 0.1f), kStep * kPace * 0.1f, 0.004f) << t;
  }
}

TEST_F(ClipComposerTest, UnknownNamesFailWithFileAndLine) {
  struct Case {
    const char* yaml;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"rig: tiny\ntimeline:\n  - {at: 0, motion: dance}\n", 3, "no motion 'dance'"},
      {"rig: tiny\ntimeline:\n  - {at: 0, pose: sit}\n  - {at: 1, pose: cartwheel}\n", 4,
       "no pose 'cartwheel'"},
      {"rig: tiny\ntimeline:\n  - {at: 0, motion: nod, speed: 2}\n", 3, "no 'speed'"},
      {"rig: tiny\ntimeline:\n  - {at: 0, motion: point, side: up}\n", 3, "L or R"},
      {"rig: tiny\nlength: 1\ntempo: 3\n", 3, "no 'tempo'"},
      {"rig: tiny\ntimeline:\n  - {at: 0, motion: nod, pose: sit}\n", 3, "one motion or one pose"},
      {"rig: tiny\ntimeline:\n  - {at: 0, motion: walk}\n", 3, "give the clip a length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaml);
    EXPECT_FALSE(Compose(c.yaml));
    ASSERT_FALSE(errors_.empty());
    EXPECT_EQ(errors_[0].file, "clip.yaml");
    EXPECT_EQ(errors_[0].line, c.line);
    EXPECT_NE(errors_[0].message.find(c.says), std::string::npos) << errors_[0].message;
  }
  // A pose naming a bone the rig lacks fails in its own file.
  errors_.clear();
  EXPECT_FALSE(
      PoseSet::Read("poses.yaml", YAML::Load("poses:\n  sit:\n    tail: [10, 0, 0]\n"), *rig_, errors_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].Text(), "poses.yaml:3: pose 'sit': the tiny rig has no bone 'tail'");
}

// A mesh of one point per bone of the tiny rig, each carried by its own bone.
MeshData TinyMesh(const Rig& rig) {
  MeshData mesh;
  mesh.skinned = true;
  glm::vec3 at[16];
  for (size_t i = 0; i < rig.Bones().size(); ++i) {
    const Rig::Bone& b = rig.Bones()[i];
    at[i] = (b.parent < 0 ? glm::vec3(0) : at[b.parent]) + b.rest_local;
    mesh.bones.push_back({b.name, b.parent, glm::translate(glm::mat4(1), at[i])});
    MeshVertex v;
    v.position = at[i] + glm::vec3(0, 0, -0.1f);
    v.bones = {std::uint8_t(i), 0, 0, 0};
    mesh.vertices.push_back(v);
  }
  mesh.indices = {0, 1, 2};
  return mesh;
}

// The tiny rig and its poses as the engine's resources, and the clip `clip_yaml` at `clip_path`.
// Answers the rig as read here; null when it does not read.
std::shared_ptr<const Rig> AddTinyRigAndClip(testing::SteppedEngine& engine, const std::string& clip_path,
                                             const char* clip_yaml) {
  engine.AddResource(std::string(Rig::kResource), kRigYaml);
  engine.AddResource(PoseSet::ResourceOf("tiny"), kPosesYaml);
  engine.AddResource(clip_path, clip_yaml);
  std::vector<SceneError> errors;
  return Rig::Read("rigs.yaml", "tiny", YAML::Load(kRigYaml)["rigs"]["tiny"], errors);
}

// "Hero", skinned to a mesh of one vertex a bone of `rig`, with its bones made; null when they
// could not be.
SkinnedMeshRenderer* SkinnedHero(testing::SteppedEngine& engine, const Rig& rig) {
  const std::vector<std::uint8_t> bytes = MeshFile::Encode(TinyMesh(rig));
  engine.AddResource("models/hero.lmesh", std::string(bytes.begin(), bytes.end()));
  auto* renderer = Object::Create("Hero")->AddComponent<SkinnedMeshRenderer>();
  renderer->Mesh = "models/hero.lmesh";
  return renderer->FindOrMakeBones() ? renderer : nullptr;
}

// An animator on the hero whose one state, its default, plays the clip.
void PlayInState(SkinnedMeshRenderer& hero, const std::string& state, const std::string& clip_path) {
  std::vector<SceneError> errors;
  auto controller = AnimatorController::Parse(
      "hero.yaml", "default: " + state + "\nstates:\n  - {name: " + state + ", clip: " + clip_path + "}\n",
      errors);
  ASSERT_TRUE(controller) << (errors.empty() ? "" : errors[0].Text());
  hero.GetObject().AddComponent<Animator>()->SetController(controller);
}

TEST(ComposedClipPlayback, AnAnimatorMovesASkinnedMeshsBones) {
  testing::SteppedEngine engine;
  auto rig = AddTinyRigAndClip(engine, "animation/tiny/nod.yaml",
                               "rig: tiny\nlength: 2\nloop: true\ntimeline:\n  - {at: 0, motion: nod}\n");
  ASSERT_TRUE(rig);
  SkinnedMeshRenderer* renderer = SkinnedHero(engine, *rig);
  ASSERT_NE(renderer, nullptr);
  Object* hero = &renderer->GetObject();
  PlayInState(*renderer, "Nod", "animation/tiny/nod.yaml");

  engine.Frames(18);  // 0.3 s: the nod's dip
  Object* head = hero->Find("hips/chest/head");
  ASSERT_NE(head, nullptr);
  EXPECT_LT(head->GetTransform().LocalEuler().x, 360 - 8.f);
  EXPECT_GT(head->GetTransform().LocalEuler().x, 180.f);
  // The head's vertex is carried down and forward by the palette; the hips' stays put.
  const MeshVertex& head_vertex = renderer->Data()->vertices[2];
  const glm::vec3 moved = BonePalette::Skin(head_vertex, renderer->Palette());
  EXPECT_GT(glm::distance(moved, head_vertex.position), 0.01f);
  const MeshVertex& hips_vertex = renderer->Data()->vertices[0];
  EXPECT_LT(glm::distance(BonePalette::Skin(hips_vertex, renderer->Palette()), hips_vertex.position), 0.02f);
}

// A clip composed on the rig's proportions moves a taller character's bones from its own rest
// places: the hips sit down by the pose's drop, and the mouth no pose here moves stays where it is.
TEST(ComposedClipPlayback, BonesMoveFromTheirOwnRestPlaces) {
  testing::SteppedEngine engine;
  auto rig = AddTinyRigAndClip(engine, "animation/tiny/sit.yaml",
                               "rig: tiny\nlength: 1\nidle: false\ntimeline: [{at: 0, pose: sit}]\n");
  ASSERT_TRUE(rig);
  std::vector<Rig::Bone> bones = rig->Bones();
  for (Rig::Bone& b : bones) b.rest_local *= 1.5f;
  auto tall = Rig::Make("tiny", bones);
  SkinnedMeshRenderer* renderer = SkinnedHero(engine, *tall);
  ASSERT_NE(renderer, nullptr);
  Object* hero = &renderer->GetObject();
  hero->AddComponent<Animation>()->clip = "animation/tiny/sit.yaml";
  engine.Frames(30);
  EXPECT_NEAR(hero->Find("hips")->GetTransform().LocalPosition().y, 0.6f - 0.2f, 1e-3f);
  const glm::vec3 mouth = hero->Find("hips/chest/head/mouth")->GetTransform().LocalPosition();
  EXPECT_NEAR(glm::distance(mouth, tall->Bones()[size_t(tall->Find("mouth"))].rest_local), 0, 1e-3f);
}

// A character that jumps forward and shrinks into nothing stays gone once the clip has ended: every
// vertex lies where the root went, and stays there.
TEST(ComposedClipPlayback, AOneShotShrinkHoldsTheCharacterGoneWhereItWent) {
  testing::SteppedEngine engine;
  auto rig =
      AddTinyRigAndClip(engine, "animation/tiny/vanish.yaml",
                        "rig: tiny\nlength: 1\nposes: {gone: {hips: {move: [0, 0.1, -0.9], scale: 0}}}\n"
                        "timeline: [{at: 0.2, pose: gone, blend: 0.6}]\n");
  ASSERT_TRUE(rig);
  SkinnedMeshRenderer* renderer = SkinnedHero(engine, *rig);
  ASSERT_NE(renderer, nullptr);
  PlayInState(*renderer, "Jump", "animation/tiny/vanish.yaml");

  const glm::vec3 gone_to(0, 0.5f, -0.9f);
  for (int frames : {70, 120}) {
    engine.Frames(frames);
    SCOPED_TRACE(frames);
    for (const MeshVertex& v : renderer->Data()->vertices)
      EXPECT_LT(glm::distance(BonePalette::Skin(v, renderer->Palette()), gone_to), 1e-3f);
  }
}

// Every clip the game ships composes against the real rigs and poses, and every rig has its shared
// idle and sleep.
TEST(ShippedClips, EveryClipComposesAndEveryRigCanIdleSleepAndMakeFaces) {
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path root = std::filesystem::path(source) / "assets";
  const YAML::Node rigs = YAML::LoadFile((root / Rig::kResource).string())["rigs"];
  int composed = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "animation")) {
    if (entry.path().extension() != ".yaml" || entry.path().filename() == "poses.yaml") continue;
    const std::string file = entry.path().string();
    SCOPED_TRACE(file);
    const YAML::Node node = YAML::LoadFile(file);
    if (!ClipComposer::IsComposed(node)) continue;
    std::vector<SceneError> errors;
    const std::string rig_name = node["rig"].Scalar();
    auto rig = Rig::Read("rigs.yaml", rig_name, rigs[rig_name], errors);
    ASSERT_TRUE(rig);
    const std::string poses_file = (root / PoseSet::ResourceOf(rig_name)).string();
    auto poses = PoseSet::Read(poses_file, YAML::LoadFile(poses_file), *rig, errors);
    ASSERT_TRUE(poses) << errors[0].Text();
    EXPECT_TRUE(ClipComposer::Compose(file, node, *rig, *poses, errors)) << errors[0].Text();
    ++composed;
  }
  EXPECT_GE(composed, 6);
  // Every character on a walking rig has its own idle and sleep, and shows its smile, frown and chew.
  for (const auto& entry : std::filesystem::directory_iterator(root / "models" / "cast")) {
    if (entry.path().extension() != ".yaml") continue;
    const YAML::Node rig = YAML::LoadFile(entry.path().string())["rig"];
    const bool walks = rig.IsMap() ? rig["use"].IsDefined()
                                   : rig.IsSequence() && rig.size() > 0 && rig[0]["name"].Scalar() == "hips";
    if (!walks) continue;
    for (const char* clip : {"idle.yaml", "sleep.yaml", "smile.yaml", "frown.yaml", "chew.yaml"})
      EXPECT_TRUE(std::filesystem::exists(root / "animation" / entry.path().stem() / clip))
          << entry.path().stem() << " " << clip;
  }
  for (const auto& rig : rigs)
    for (const char* clip : {"idle", "sleep", "sleep_lying"})
      EXPECT_TRUE(
          std::filesystem::exists(root / "animation" / rig.first.Scalar() / (std::string(clip) + ".yaml")))
          << rig.first.Scalar() << " " << clip;
}

}  // namespace
}  // namespace engine
