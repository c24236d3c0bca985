/*
 * Loads tween components from scene text, runs them by frames and steers them with messages sent
 * by name. The fixture registers the component types before a scene is built, since the text
 * refers to them by those names, and clears the registry again afterwards. Each test then reads
 * positions, scales, colours or the list of tweens.
 */
#include "engine/tween/tween_animation.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/vector_near.h"
#include "engine/frame_driver.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/tween/colour_target.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Gives the Fade animation something to colour through the ColourTarget interface, without needing
// anything drawn.
class Lantern : public Component, public ColourTarget {
 public:
  Color colour = Color::White();
  Color TweenColour() const override { return colour; }
  void SetTweenColour(Color c) override { colour = c; }
};

// Boat keeps its tween after the end so that it can be restarted. Star grows by 1 to a scale of 2
// and returns, taking two loops of 0.5 s. Lamp waits for a Play message and then for its delay.
constexpr const char* kNursery = R"(objects:
  - name: Boat
    components:
      - TweenAnimation: {Kind: Move, End: [2, 0, 0], Duration: 1, Ease: Linear, AutoKill: false}
  - name: Star
    scale: [1, 1, 1]
    components:
      - TweenAnimation: {Kind: Scale, End: [1, 1, 1], Relative: true, Duration: 0.5, Loops: 2,
                         LoopType: Yoyo, Id: twinkle}
  - name: Lamp
    components:
      - Lantern: {}
      - TweenAnimation: {Kind: Fade, EndColour: [1, 1, 1, 0], Duration: 0.5, Delay: 0.5, AutoPlay: false}
)";

class TweenAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Get().Reset();
    ComponentRegistry::Get().Register<TweenAnimation>("TweenAnimation");
    ComponentRegistry::Get().Register<Lantern>("Lantern");
  }
  void TearDown() override { ComponentRegistry::Get().Reset(); }

  Scene& Load() {
    Scene* scene = World::Get().CreateScene("Nursery", 0, false);
    std::vector<SceneError> errors;
    // The message after << is evaluated only if Build fails, so errors[0] is not read from the
    // empty list of a successful load.
    EXPECT_TRUE(SceneFile::Build("nursery.yaml", kNursery, *scene, errors)) << errors[0].Text();
    World::Get().MakeLive(*scene);
    return *scene;
  }
  // Adding one half rounds to the nearest frame: 0.25 s is 15 frames and 1.5 s is 90.
  void Seconds(float seconds) { driver.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  testing::FrameDriver driver;
};

TEST_F(TweenAnimationTest, ReadFromSceneDataPlaysItselfAndRestartsByName) {
  Scene& scene = Load();
  Object* boat = scene.FindRoot("Boat");
  Object* star = scene.FindRoot("Star");
  EXPECT_EQ(Tweens::Get().WithId("twinkle").size(), 0u);  // nothing before the objects start
  Seconds(1.5f);
  EXPECT_EQ(boat->GetTransform().LocalPosition(), glm::vec3(2, 0, 0));
  EXPECT_EQ(star->GetTransform().LocalScale(), glm::vec3(1));  // up and back down
  EXPECT_EQ(ComponentRegistry::Get().SendMessage(*boat, "Restart"), 1);
  // Restart puts the boat back at once, before another frame has run.
  EXPECT_EQ(boat->GetTransform().LocalPosition(), glm::vec3(0));
  Seconds(0.5f);
  // Half of the one-second linear move is x = 1. The tolerance of 0.05 covers one frame of travel,
  // 2 / 60 or about 0.033.
  EXPECT_TRUE(VectorNear(boat->GetTransform().LocalPosition(), {1, 0, 0}, 0.05f));
  ComponentRegistry::Get().SendMessage(*boat, "Pause");
  glm::vec3 held = boat->GetTransform().LocalPosition();
  Seconds(0.5f);
  EXPECT_EQ(boat->GetTransform().LocalPosition(), held);
  ComponentRegistry::Get().SendMessage(*boat, "Complete");
  EXPECT_EQ(boat->GetTransform().LocalPosition(), glm::vec3(2, 0, 0));
}

TEST_F(TweenAnimationTest, WaitsForPlayWhenNotAutoPlayingAndFadesTheColour) {
  Scene& scene = Load();
  Object* lamp = scene.FindRoot("Lamp");
  // Longer than the delay and duration together, 1 s, so a fade that had started by itself would
  // show.
  Seconds(1.5f);
  EXPECT_EQ(lamp->GetComponent<Lantern>()->colour.a, 1);
  ComponentRegistry::Get().SendMessage(*lamp, "Play");
  Seconds(0.25f);
  EXPECT_EQ(lamp->GetComponent<Lantern>()->colour.a, 1);  // its delay
  // 1.25 s have now passed since Play, beyond the 1 s that the delay and fade need.
  Seconds(1);
  EXPECT_EQ(lamp->GetComponent<Lantern>()->colour, Color(1, 1, 1, 0));
}

TEST_F(TweenAnimationTest, DestroyingTheObjectDropsItsTween) {
  Scene& scene = Load();
  Seconds(0.25f);
  ASSERT_EQ(Tweens::Get().WithId("twinkle").size(), 1u);
  World::Get().Destroy(*scene.FindRoot("Star"));
  // Only 0.5 s of the tween's 1 s have passed by now, so it is missing because its object went,
  // not because it finished.
  Seconds(0.25f);
  EXPECT_TRUE(Tweens::Get().WithId("twinkle").empty());
}

TEST_F(TweenAnimationTest, UnknownKindsAndLoopTypesAreLoadErrors) {
  for (const char* text :
       {"objects:\n  - name: A\n    components:\n      - TweenAnimation: {Kind: Wobble}\n",
        "objects:\n  - name: A\n    components:\n      - TweenAnimation: {LoopType: Bounce}\n"}) {
    std::vector<SceneError> errors;
    // Validate needs no scene, but the component type must be registered, as SetUp does, for the
    // error to concern the value rather than the type.
    EXPECT_FALSE(SceneFile::Validate("bad.yaml", text, errors)) << text;
    // Stops the test on an empty list, before errors[0] is read below.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].Text().find("unknown value"), std::string::npos) << errors[0].Text();
  }
}

}  // namespace
}  // namespace engine
