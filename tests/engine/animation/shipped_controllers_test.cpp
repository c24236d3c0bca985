#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_set.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/stepped_engine.h"

namespace engine {
namespace {

// The game's state machines read as the game reads them, over a copy of the shipped clips and rigs.
class ShippedControllers : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("LAMPLIGHT_SOURCE");
    ASSERT_NE(source, nullptr);
    root_ = std::filesystem::path(source) / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "animation"))
      if (entry.is_regular_file()) Copy(std::filesystem::relative(entry.path(), root_).string());
    Copy(std::string(Rig::kResource));
    StandInBehaviours();
  }
  // The stories' state behaviours live above the engine: each name a controller gives is read here
  // as a behaviour that does nothing, so that only the controllers' own mistakes fail.
  void StandInBehaviours() {
    constexpr std::string_view kKey = "behaviours:";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "animation")) {
      if (!entry.path().string().ends_with(".controller.yaml")) continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Each "behaviours: [A, B]" list, read by hand.
      for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
        const size_t open = text.find_first_not_of(" \t", at + kKey.size());
        if (open == std::string::npos || text[open] != '[') continue;
        const size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        std::stringstream names(text.substr(open + 1, close - open - 1));
        for (std::string name; std::getline(names, name, ',');) {
          name.erase(0, name.find_first_not_of(" \n"));
          name.erase(name.find_last_not_of(" \n") + 1);
          if (!name.empty() && !StateBehaviours::Get().Has(name))
            StateBehaviours::Get().Register<StateBehaviour>(name);
        }
      }
    }
  }
  void Copy(const std::string& path) {
    std::ifstream in(root_ / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine_.AddResource(path, text.str());
  }
  std::shared_ptr<const AnimatorController> Load(const std::string& path) {
    std::vector<SceneError> errors;
    auto controller = ControllerLibrary::Get().Load(path, errors);
    for (const SceneError& e : errors) ADD_FAILURE() << e.Text();
    return controller;
  }

  std::filesystem::path root_;
  testing::SteppedEngine engine_;
};

TEST_F(ShippedControllers, EveryControllerAndAllItsClipsRead) {
  int read = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "animation")) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".controller.yaml")) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(Load(std::filesystem::relative(entry.path(), root_).string()));
    ++read;
  }
  EXPECT_GE(read, 6);
}

// The kitchen's story plays these states by name and hears these events: the short acts go back to
// rest by themselves, the ones that end a part of the story hold, and each event comes where the
// story's step needs it.
// Every composed clip names its rig and poses: they are read once, not once a clip, until the
// store is emptied (as a reset of the process state does); a rig that is not there is reported each time it
// is asked for.
TEST_F(ShippedControllers, RigsAndTheirPosesAreReadOnce) {
  std::vector<SceneError> errors;
  const auto rig = Rig::Load("biped", errors);
  ASSERT_TRUE(rig);
  const auto poses = PoseSet::Load(*rig, errors);
  ASSERT_TRUE(poses);
  EXPECT_EQ(Rig::Load("biped", errors), rig);
  EXPECT_EQ(PoseSet::Load(*rig, errors), poses);
  EXPECT_TRUE(errors.empty());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Rig::Load("tripod", errors));
    EXPECT_EQ(errors.size(), size_t(i + 1));
  }
  // A rig made in code is not the loaded one: its poses are read for it, not taken from the store.
  const auto made = Rig::Make("biped", rig->Bones());
  const auto made_poses = PoseSet::Load(*made, errors);
  ASSERT_TRUE(made_poses);
  EXPECT_NE(made_poses, poses);
  PoseSet::ForgetLoaded();
  Rig::ForgetLoaded();
  EXPECT_NE(Rig::Load("biped", errors), rig);
}

TEST_F(ShippedControllers, TheKitchenHasTheStatesAndEventsItsStoryCalls) {
  struct Case {
    const char* controller;
    const char* state;
    bool loops;
    bool returns;                     // goes back to the default state at its end, by itself
    std::vector<std::string> events;  // in time order
  };
  const Case cases[] = {
      {"animation/hare/kitchen.controller.yaml", "Idle", true, false, {}},
      {"animation/hare/kitchen.controller.yaml", "EatCarrot", false, true, {}},
      {"animation/hare/kitchen.controller.yaml", "Reaction", false, true, {}},
      {"animation/hare/kitchen.controller.yaml",
       "Drum",
       false,
       true,
       {"OnSterAnimationEvent", "OnSterAnimationEvent"}},
      {"animation/hare/kitchen.controller.yaml",
       "Jump",
       false,
       false,
       {"OnSterAnimationEvent", "OnHideCylinder"}},
      {"animation/hare/kitchen.controller.yaml", "Sleep_Loop", true, false, {}},
      {"animation/kitchen/carrot.controller.yaml", "Idle", true, false, {}},
      {"animation/kitchen/carrot.controller.yaml",
       "Eat",
       false,
       true,
       {"OnPart1AnimationEvent", "OnPart2AnimationEvent", "OnPart3AnimationEvent",
        "OnEndFalingAnimationEvent"}},
      {"animation/kitchen/hat.controller.yaml", "Idle", true, false, {}},
      {"animation/kitchen/hat.controller.yaml", "MagicJump", false, false, {"OnMagicJumpEndAnimEvent"}},
      {"animation/kitchen/hat.controller.yaml", "Jump", false, false, {}},
      {"animation/kitchen/hat.controller.yaml", "Sleep_Loop", true, false, {}},
      {"animation/kitchen/drum.controller.yaml", "Idle", true, false, {}},
      {"animation/kitchen/drum.controller.yaml", "Drum", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + " " + c.state);
    auto controller = Load(c.controller);
    ASSERT_TRUE(controller);
    const int state = controller->FindState(c.state);
    ASSERT_GE(state, 0);
    const AnimationClip& clip = *controller->states[size_t(state)].clips.at(0).clip;
    EXPECT_EQ(clip.loop, c.loops);
    // Every way on at its end (an act may go through others of its own first) leads back.
    std::function<bool(int, int)> returns_from = [&](int from, int depth) {
      bool any = false, all = true;
      for (const auto& t : controller->transitions) {
        if (t.from != from || !t.exit_time) continue;
        any = true;
        all = all && (t.to == controller->default_state || (depth < 4 && returns_from(t.to, depth + 1)));
      }
      return any && all;
    };
    EXPECT_EQ(returns_from(state, 0), c.returns);
    std::vector<std::string> events;
    for (const AnimationEvent& e : clip.events) events.push_back(e.method);
    EXPECT_EQ(events, c.events);
  }
}

// The moments the story's steps rely on: the leftover and the hat's readiness come at their clips'
// very ends, when nothing moves any more, and the hare is in the hat, which stands beside him, when
// he says so, shrunk to fit and staying there to be seen asleep.
TEST_F(ShippedControllers, TheKitchensEventsComeWhenTheirMomentHasCome) {
  auto clip_of = [&](const char* controller, const char* state) {
    auto c = Load(controller);
    return c ? c->states[size_t(c->FindState(state))].clips.at(0).clip : nullptr;
  };
  for (auto [controller, state] : {std::pair{"animation/kitchen/carrot.controller.yaml", "Eat"},
                                   std::pair{"animation/kitchen/hat.controller.yaml", "MagicJump"}}) {
    SCOPED_TRACE(state);
    auto clip = clip_of(controller, state);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
    for (const ClipCurve& curve : clip->curves)
      EXPECT_NEAR(curve.curve.Evaluate(clip->length * 0.97f), curve.curve.Evaluate(clip->length), 1e-3f)
          << curve.property;
  }
  auto jump = clip_of("animation/hare/kitchen.controller.yaml", "Jump");
  ASSERT_TRUE(jump);
  const float hidden = jump->events.back().time;
  // Metres from the hare to the hat in his own frame (his forward is -z): the scene's hat place seen
  // from the hare turned to 345 degrees, as the hat's tap turns him.
  constexpr float kHatAside = -1.647f;
  constexpr float kHatAhead = -0.542f;
  int checked = 0;
  for (const ClipCurve& curve : jump->curves) {
    if (curve.path != "hips") continue;
    for (float t = hidden; t <= jump->length; t += 0.05f) {
      if (curve.property.starts_with("scale.")) {
        EXPECT_NEAR(curve.curve.Evaluate(t), 0.8f, 0.05f) << curve.property << " " << t;
        ++checked;
      } else if (curve.property == "position.z" || curve.property == "position.x") {
        const float way = curve.property == "position.z" ? kHatAhead : kHatAside;
        EXPECT_NEAR(curve.curve.Evaluate(t) - curve.curve.Evaluate(0), way, 0.03f)
            << curve.property << " " << t;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace engine
