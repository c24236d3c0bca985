#include <gtest/gtest.h>

#include <filesystem>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_file.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temp_folder.h"

namespace engine {
namespace {

// A baked mesh read through the resources, drawn by frames of the engine on a device without a
// screen, and captured from the platform's offscreen context.
TEST(ScreenshotTest, BakedMeshFromTheResourcesIsCapturedWithoutAScreen) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "res/meshes");
  MeshData ball = *MakePrimitive("sphere");
  for (MeshVertex& v : ball.vertices) v.colour = {0.2f, 0.9f, 0.3f};
  ASSERT_TRUE(MeshFile::Save(ball, folder / "res/meshes/ball.llmesh"));

  platform::SimulatedPlatform::Options options;
  options.resource_root = folder / "res";
  options.data_folder = folder / "data";
  platform::SimulatedPlatform device(options);
  Engine engine(device);
  ComponentRegistry::Get().Reset();
  ComponentRegistry::Get().Register<Camera>("Camera");
  ComponentRegistry::Get().Register<MeshRenderer>("MeshRenderer");
  Scene* scene = World::Get().CreateScene("Room", 0, false);
  std::vector<SceneError> errors;
  ASSERT_TRUE(SceneFile::Build("room.yaml", R"(objects:
  - name: Camera
    position: [0, 0, -3]
    components: [{Camera: {}}]
  - name: Ball
    components: [{MeshRenderer: {Mesh: meshes/ball.llmesh}}]
  - name: Lost
    components: [{MeshRenderer: {Mesh: meshes/lost.llmesh}}]
)",
                               *scene, errors))
      << errors.front().Text();
  World::Get().MakeLive(*scene);
  for (int i = 0; i < 3; ++i) engine.Frame();  // no screen: the drawing step draws nothing

  EXPECT_EQ(MeshLibrary::File("meshes/ball.llmesh"), MeshLibrary::File("meshes/ball.llmesh")) << "read once";
  EXPECT_EQ(MeshLibrary::File("meshes/lost.llmesh"), nullptr);
  const Image shot = SceneDrawing::Screenshot(device, 64, 48);
  if (shot.Empty()) GTEST_SKIP() << "no GLES 3.0 driver";
  ASSERT_EQ(shot.Width(), 64);
  const Image::Texel middle = shot.Get(32, 24);
  EXPECT_GT(middle.g, middle.r + 60);
  EXPECT_GT(middle.g, middle.b + 60);
  const Image::Texel corner = shot.Get(1, 1);
  EXPECT_LT(corner.g, middle.g / 2) << "the ball fills only the middle";
  ComponentRegistry::Get().Reset();
}

// A floor that reaches under and behind a low camera: the vignette must come from where each
// fragment is on screen, not from vertices behind the camera, or the floor's near part goes black.
TEST(ScreenshotTest, AFloorReachingBehindALowCameraKeepsItsLight) {
  TempFolder folder;
  platform::SimulatedPlatform::Options options;
  options.data_folder = folder / "data";
  platform::SimulatedPlatform device(options);
  Engine engine(device);
  Object* camera = Object::Create("Camera");
  camera->GetTransform().SetLocalPosition({0, 0.3f, 0});
  camera->GetTransform().SetLocalEuler({20, 0, 0});
  camera->AddComponent<Camera>();
  Object* floor = Object::Create("Floor");
  floor->GetTransform().SetLocalScale({40, 1, 40});
  floor->AddComponent<MeshRenderer>()->Primitive = "plane";
  engine.Frame();
  const Image shot = SceneDrawing::Screenshot(device, 64, 48, false);
  if (shot.Empty()) GTEST_SKIP() << "no GLES 3.0 driver";
  const Image::Texel near = shot.Get(32, 44);  // row 0 is the top: this is near the bottom edge
  EXPECT_GT(int(near.r) + near.g + near.b, 60) << "the near floor went dark";
}

}  // namespace
}  // namespace engine
