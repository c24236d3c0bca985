/*
 * Builds small scenes from text and checks what the engine makes of them: pixels of offscreen
 * pictures, drawing counts, camera arithmetic and particle lifetimes. A test calls Load first,
 * then Ready if it needs pictures, and then Shot, which draws the scene as it stands, so a change
 * made between two shots shows in the second. At finds the pixel for a world position through the
 * main camera, which ties the picture tests to the projection that the ray test checks by itself.
 * Tests that never call Ready need no graphics driver.
 */
#include "engine/render/scene_drawing.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/application.h"
#include "engine/frame_driver.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "platform/egl/offscreen_context.h"

namespace engine {
namespace {

// Application's screen size and the pictures from Shot both use these, so that the camera's screen
// points can serve as pixel positions.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A camera above the floor looking a little down on a red ball with its shadow, a box on a layer
// the camera does not see, and a glow in the corner of the lamp.
constexpr const char* kRoom = R"(objects:
  - name: Camera
    tag: MainCamera
    position: [0, 2.5, -6]
    euler: [20, 0, 0]
    components:
      - Camera: {FieldOfView: 40, CullingMask: [Default, TransparentFX], Background: "#101020"}
  - name: Look
    components:
      - SceneLook: {LampIntensity: 0.8, PoolCentre: [0, 0.5, 0]}
  - name: Floor
    scale: [12, 1, 12]
    components:
      - MeshRenderer: {Primitive: plane, Material: {colours: {tint: "#B0A890"}}}
  - name: Toys
    children:
      - name: Ball
        position: [-1, 0.6, 0]
        scale: [1.2, 1.2, 1.2]
        components:
          - MeshRenderer: {Primitive: sphere, Material: {colours: {tint: "#E0302A"}}}
          - BlobShadow: {Radius: 0.6}
  - name: Crate
    layer: Water
    position: [1.2, 0.5, 0]
    components:
      - MeshRenderer: {Primitive: box, Material: {colours: {tint: "#30E040"}}}
  - name: Glow
    position: [2, 2, 1]
    layer: TransparentFX
    components:
      - SpriteRenderer: {Texture: glow, Blend: Screen, Size: [1, 1], Colour: "#FFD080"}
)";

// Holds the scene that Find searches, so Load must run before Find. The context and the drawing
// are made on demand by Ready and then kept for the rest of the test.
class SceneDrawingTest : public ::testing::Test {
 protected:
  // One test also calls this by hand inside a loop, so Reset comes before the registrations, which
  // would otherwise be repeated on the same registry. The names are the ones the scene texts use
  // for their components.
  void SetUp() override {
    ComponentRegistry& r = ComponentRegistry::Get();
    r.Reset();
    r.Register<Camera>("Camera");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<SceneLook>("SceneLook");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<BlobShadow>("BlobShadow");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<ParticleEmitter>("ParticleEmitter");
    Application::SetScreenSize(kWidth, kHeight);
  }
  // The registry is shared by the whole process, so the registrations are taken back for whatever
  // test runs next.
  void TearDown() override { ComponentRegistry::Get().Reset(); }

  // Fills the scene completely before making it live. The check is an EXPECT because gtest's
  // ASSERT macros return without a value, which a function returning a reference cannot do.
  Scene& Load(const char* text) {
    Scene* scene = World::Get().CreateScene("Room", 0, false);
    std::vector<SceneError> errors;
    EXPECT_TRUE(SceneFile::Build("room.yaml", text, *scene, errors)) << errors.front().Text();
    World::Get().MakeLive(*scene);
    World::Get().SetActiveScene(scene);
    scene_ = scene;
    return *scene;
  }
  // Splits the path at its first slash: "Toys/Ball" looks up the root "Toys" and then "Ball" below
  // it. Without a slash, substr receives npos as its length and the whole path is the root's name.
  Object& Find(std::string_view path) const {
    Object* root = scene_->FindRoot(path.substr(0, path.find('/')));
    Object* found =
        path.find('/') == std::string_view::npos ? root : root->Find(path.substr(path.find('/') + 1));
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  // Needs GL; skips where there is no driver.
  bool Ready() {
    // Later calls keep what the first one made, so stats and uploaded meshes carry over from one
    // shot to the next within a test.
    if (!context_) context_ = platform::OffscreenContext::Create(kWidth, kHeight);
    if (context_ && !drawing_) drawing_ = std::make_unique<SceneDrawing>();
    return context_ != nullptr;
  }
  Image Shot() { return drawing_->Screenshot(*context_, kWidth, kHeight, false); }
  // The pixel under a world point, as the main camera says.
  static Image::Texel At(const Image& image, glm::vec3 world) {
    // Screen points count y up from the bottom while image rows count down from the top, so y =
    // 30.6 becomes row 120 - 1 - 30 = 89. This fits only pictures of kWidth by kHeight.
    const glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
    return image.Get(int(screen.x), kHeight - 1 - int(screen.y));
  }
  // The weights add up to 1, so the result stays on the 0 to 255 scale of the channels and margins
  // can be given in those steps.
  static float Luma(Image::Texel t) { return 0.3f * t.r + 0.59f * t.g + 0.11f * t.b; }
  // Asks for a clear lead over both other channels, so a bright but pale pixel does not count:
  // (200, 50, 40) is red, (230, 220, 210) is not.
  static bool Red(Image::Texel t) { return t.r > t.g + 60 && t.r > t.b + 60; }

  testing::FrameDriver driver_;
  Scene* scene_ = nullptr;
  std::unique_ptr<platform::OffscreenContext> context_;
  std::unique_ptr<SceneDrawing> drawing_;  // after the context: released while it still lives
};

TEST_F(SceneDrawingTest, TheBallIsWhereWorldToScreenPointSaysAndTheCulledCrateIsAbsent) {
  Load(kRoom);
  if (!Ready()) GTEST_SKIP() << "no GLES 3.0 driver";
  // This larger picture is only written to disk. The pixel checks use a separate shot, because At
  // works in the smaller size.
  const Image picture = drawing_->Screenshot(*context_, 480, 360, true);
  EXPECT_TRUE(WritePng(picture, "lamplight_scene_drawing.png"));
  const Image shot = Shot();
  EXPECT_TRUE(Red(At(shot, Find("Toys/Ball").GetTransform().Position())));
  // The crate's tint has 224 of green against 48 of red, so a green lead here would mean that it
  // was drawn.
  const Image::Texel crate = At(shot, Find("Crate").GetTransform().Position());
  EXPECT_FALSE(crate.g > crate.r + 40) << "the crate is on a layer the camera does not draw";
  // The floor beside the ball lies in its blob shadow.
  const glm::vec3 beside =
      Find("Toys/Ball").GetTransform().Position() * glm::vec3(1, 0, 1) + glm::vec3(-0.9f, 0, 0);
  // The ball at (-1, 0.6, 0) gives the floor point (-1.9, 0, 0). The same pixel is read with the
  // shadow on and off, so the floor's colour and the lamp's light are equal in both and only the
  // shadow can make the difference.
  const float shaded = Luma(At(shot, beside));
  Find("Toys/Ball").GetComponent<BlobShadow>()->SetEnabled(false);
  EXPECT_LT(shaded + 15, Luma(At(Shot(), beside)));
}

TEST_F(SceneDrawingTest, TheLastStatsCountWhatWasDrawnOnThatContext) {
  Load(kRoom);
  if (!Ready()) GTEST_SKIP() << "no GLES 3.0 driver";
  EXPECT_EQ(drawing_->LastStats(*context_).triangles, 0u);
  Shot();
  const SceneDrawing::Stats with_ball = drawing_->LastStats(*context_);
  EXPECT_GT(with_ball.draw_calls, 0);
  Find("Toys/Ball").SetActive(false);
  Shot();
  const SceneDrawing::Stats without = drawing_->LastStats(*context_);
  // The margin is added on the left because the counts are unsigned: subtracting it on the right
  // could wrap round if the count were small.
  EXPECT_LT(without.triangles + 100, with_ball.triangles) << "a sphere has hundreds of triangles";
  EXPECT_LT(without.draw_calls, with_ball.draw_calls);
}

// Once a scene has gone, the frame loop lets go of its meshes' GPU copies on every drawing at
// once, not only at that drawing's next picture, so the memory can be given back with the rest.
TEST_F(SceneDrawingTest, AGoneScenesMeshesLeaveTheGpuWithoutAnotherDraw) {
  Scene& room = Load(kRoom);
  if (!Ready()) GTEST_SKIP() << "no GLES 3.0 driver";
  Shot();
  // The crate has a mesh too, but its layer is culled, so it is never uploaded and does not count
  // here.
  EXPECT_EQ(drawing_->UploadedMeshes(), 2u) << "the floor and the ball";
  driver_.Frames(2);
  EXPECT_EQ(drawing_->UploadedMeshes(), 2u) << "kept while the scene lives";
  World::Get().UnloadScene(room);
  driver_.Frames(2);
  EXPECT_EQ(drawing_->UploadedMeshes(), 0u);
  // Load also points scene_ at the new room; until then it still refers to the unloaded one.
  Load(kRoom);
  Shot();
  EXPECT_EQ(drawing_->UploadedMeshes(), 2u) << "uploaded again when drawn again";
}

TEST_F(SceneDrawingTest, EachWayOfHidingTheBallLeavesNoneOfItsRed) {
  // The lambdas capture nothing, so they convert to plain function pointers. Each receives both
  // objects and uses the one it hides.
  struct Case {
    const char* what;
    void (*hide)(Object& toys, Object& ball);
  } cases[] = {
      {"disabled renderer",
       [](Object&, Object& ball) { ball.GetComponent<MeshRenderer>()->SetEnabled(false); }},
      {"inactive parent", [](Object& toys, Object&) { toys.SetActive(false); }},
      {"culled layer", [](Object&, Object& ball) { ball.SetLayer(Layers::NameToLayer("Water")); }},
  };
  for (const Case& c : cases) {
    // Every case starts from a new room, so that one way of hiding cannot help the next. SetUp
    // follows the reset to put the registry and the screen size back as the fixture needs them.
    ResetProcessState();
    SetUp();
    Load(kRoom);
    if (!Ready()) GTEST_SKIP() << "no GLES 3.0 driver";
    Object& ball = Find("Toys/Ball");
    const glm::vec3 at = ball.GetTransform().Position();
    // Without first seeing red at this pixel, the check after hiding could pass merely by looking
    // at the wrong place.
    ASSERT_TRUE(Red(At(Shot(), at))) << c.what;
    c.hide(Find("Toys"), ball);
    EXPECT_FALSE(Red(At(Shot(), at))) << c.what;
  }
}

TEST_F(SceneDrawingTest, ChangingTheMaterialAtRunTimeChangesThePixels) {
  Load(kRoom);
  if (!Ready()) GTEST_SKIP() << "no GLES 3.0 driver";
  Object& ball = Find("Toys/Ball");
  const glm::vec3 at = ball.GetTransform().Position();
  ASSERT_TRUE(Red(At(Shot(), at)));
  // The ball's mesh has already been drawn once, so the new tint must take effect on a mesh that
  // is in use.
  ball.GetComponent<MeshRenderer>()->Material.SetColour("tint", {0.1f, 0.2f, 0.9f, 1});
  const Image::Texel blue = At(Shot(), at);
  EXPECT_GT(blue.b, blue.r + 40);
}

TEST_F(SceneDrawingTest, MainCameraIsTheTaggedOneElseTheFirstAndAllAreOrderedByDepth) {
  Load(R"(objects:
  - name: Near
    components: [{Camera: {Depth: 5}}]
  - name: Far
    components: [{Camera: {Depth: -1}}]
  - name: Off
    components: [{Camera: {Depth: 0}}]
)");
  // Depth 0 lies between the other two, so a disabled camera that was still counted would show up
  // in the middle of the list.
  Find("Off").GetComponent<Camera>()->SetEnabled(false);
  // Near comes first in the scene although its depth is the higher, so without a tag the choice
  // does not go by depth.
  EXPECT_EQ(Camera::Main(), Find("Near").GetComponent<Camera>());
  Find("Far").SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), Find("Far").GetComponent<Camera>());
  // The order is ascending: Far at -1 comes before Near at 5.
  const std::vector<Camera*> all = Camera::AllByDepth();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], Find("Far").GetComponent<Camera>());
  EXPECT_EQ(SceneDrawing::Gather().frame.views.size(), 2u);
  Find("Near").SetActive(false);
  Find("Far").SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(SceneDrawingTest, ScreenPointsAndRaysRoundTripForBothProjectionsAndAPartViewport) {
  Load(R"(objects:
  - name: Camera
    position: [0.5, 1.5, -4]
    euler: [15, -20, 0]
    components: [{Camera: {}}]
)");
  Camera& camera = *Find("Camera").GetComponent<Camera>();
  const glm::vec3 position = camera.GetTransform().Position();
  const glm::vec3 forward = camera.GetTransform().Forward();
  for (auto projection : {View::Projection::kPerspective, View::Projection::kOrthographic}) {
    for (glm::vec4 viewport : {glm::vec4(0, 0, 1, 1), glm::vec4(0.5f, 0.25f, 0.5f, 0.5f)}) {
      camera.Projection = projection;
      camera.Viewport = viewport;
      // A viewport is x, y, width and height as fractions of the screen. For (0.5, 0.25, 0.5, 0.5)
      // the middle is (0.75, 0.5) of 160 by 120, which is (120, 60).
      const glm::vec2 centre =
          glm::vec2(viewport.x + viewport.z / 2, viewport.y + viewport.w / 2) * glm::vec2(kWidth, kHeight);
      const glm::vec3 ahead = camera.ScreenToWorldPoint({centre, 3});
      EXPECT_LT(glm::distance(ahead, position + forward * 3.0f), 1e-3f)
          << "the viewport's middle is straight ahead";
      // Both offsets stay inside the smaller viewport, which covers x from 80 to 160 and y from 30
      // to 90: they give (90, 77) and (145, 40).
      for (glm::vec3 screen :
           {glm::vec3(centre + glm::vec2(-30, 17), 2), glm::vec3(centre + glm::vec2(25, -20), 7)}) {
        const glm::vec3 world = camera.ScreenToWorldPoint(screen);
        const glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_LT(glm::distance(back, screen), 1e-2f) << int(projection) << " " << viewport.x;
        // A screen point's z is the depth along the camera's forward direction, not the distance
        // along the slanting ray, and that holds for both projections.
        EXPECT_NEAR(glm::dot(world - position, forward), screen.z, 1e-3f);
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // Takes away the part that lies along the ray and leaves the sideways distance, which is
        // right only for a direction of length 1.
        const glm::vec3 off_ray =
            world - ray.origin - ray.direction * glm::dot(world - ray.origin, ray.direction);
        EXPECT_LT(glm::length(off_ray), 1e-3f) << "the ray passes through the point";
      }
    }
  }
}

TEST_F(SceneDrawingTest, ParticlesRunOnGameTimeWithoutAScreenAndStartAgainWhenShown) {
  Load(R"(objects:
  - name: Sparks
    position: [0, 1, 0]
    components: [{ParticleEmitter: {Rate: 60, Lifetime: 0.5, Seed: 7}}]
)");
  auto& emitter = *Find("Sparks").GetComponent<ParticleEmitter>();
  driver_.Frames(30);
  const size_t alive = emitter.System()->Particles().size();
  // At 60 sparks a second, each living half a second, about 30 can be alive at once, so 15 leaves
  // room for the start.
  EXPECT_GT(alive, 15u);
  EXPECT_EQ(SceneDrawing::Gather().frame.sprites.size(), 0u) << "nothing is drawn without a camera";
  Find("Sparks").SetActive(false);
  Find("Sparks").SetActive(true);
  EXPECT_TRUE(emitter.System()->Particles().empty()) << "shown again, it starts afresh";
  // Turning looping off does not stop the emitter at once: it runs out its current round first,
  // hence the two checks 60 frames apart.
  emitter.SetLoop(false);
  driver_.Frames(60);
  EXPECT_FALSE(emitter.System()->Particles().empty()) << "a second of emission is still owed";
  driver_.Frames(60);
  EXPECT_TRUE(emitter.System()->Particles().empty()) << "without looping the sparks die out";
}

}  // namespace
}  // namespace engine
