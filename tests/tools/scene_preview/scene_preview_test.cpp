/*
 * Draws small scenes written into temporary folders and furnished scenes from the source tree,
 * then checks the pixels, error texts and mesh and triangle counts that come back. The
 * TrianglesInView tests build their frames by hand, while the DrawScene and furnished-scene tests
 * go through a request and skip themselves when the result reports no GLES driver. The
 * furnished-scene test edits each scene's text before drawing it, so its replacements depend on
 * the exact spelling and indent used in the scene files.
 */
#include "scene_preview/scene_preview.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/primitive_meshes.h"
#include "platform/temp_folder.h"

namespace preview {
namespace {

// An inclusive limit on the triangles in view, applied to each picture of a furnished scene and
// not to their sum.
constexpr std::size_t kTriangleBudget = 110000;

// A camera 6 m in front of a coral box, both on the floor's centre line.
constexpr const char* kBoxScene = R"(objects:
  - name: Camera
    tag: MainCamera
    position: [0, 1, -6]
    components:
      - Camera: {FieldOfView: 29, Background: "#000000"}
  - name: Box
    position: [0, 1, 0]
    components:
      - MeshRenderer: {Primitive: box, Material: {colours: {tint: "#E8666A"}}}
)";

// The file name is fixed, so a second call with the same folder replaces the earlier scene. The
// temporary stream closes at the end of its statement, which puts the text on disk before the path
// is returned.
std::string WriteScene(const TempFolder& folder, const std::string& text) {
  const std::string path = folder / "Scene.yaml";
  std::ofstream(path) << text;
  return path;
}

// Looks only at the last error, so scene errors reported ahead of the driver's message do not hide
// it. The empty check must come first because back() needs an element.
bool NoDriver(const ScenePicture& result) {
  return !result.errors.empty() && result.errors.back().find("no GLES") != std::string::npos;
}

// Gives one view 10 units back from the origin, looking towards +z, with its other settings left
// at their defaults. Seen from there, an object at z = -14 is 4 units behind the eye and one at z
// = 200 is 210 units ahead.
engine::SceneFrame FrameLookingDownZ() {
  engine::SceneFrame frame;
  engine::View view;
  view.position = {0, 0, -10};
  view.LookAt({0, 0, 0});
  frame.frame.views.push_back(view);
  return frame;
}

TEST(TrianglesInView, CountsOnlyMeshesWhoseBoundsTheViewSees) {
  const auto box = std::make_shared<const engine::MeshData>(*engine::MakePrimitive("box"));
  const std::size_t one = box->TriangleCount();
  struct Case {
    const char* what;
    glm::vec3 at;
    float scale;
    bool seen;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 0}, 1, true},
      {"behind the camera", {0, 0, -14}, 1, false},
      {"far off to the right", {20, 0, 0}, 1, false},
      {"off to the right but large enough to reach in", {6, 0, 0}, 8, true},
      {"above the top edge", {0, 6, 0}, 1, false},
      {"beyond the far plane", {0, 0, 200}, 1, false},
  };
  for (const Case& c : cases) {
    engine::SceneFrame frame = FrameLookingDownZ();
    engine::MeshDraw draw;
    // The scale acts before the translation, so the box's origin stays at c.at. The other way
    // round, the row with x = 6 and scale 8 would land at x = 48.
    draw.transform = glm::scale(glm::translate(glm::mat4(1), c.at), glm::vec3(c.scale));
    frame.AddMesh(box, draw);
    // Starts at a count that no row expects, so the check below fails if the function leaves it
    // unwritten, even where nothing is in view.
    std::size_t meshes = 9;
    EXPECT_EQ(TrianglesInView(frame, 16.0f / 9.0f, &meshes), c.seen ? one : 0) << c.what;
    EXPECT_EQ(meshes, c.seen ? 1u : 0u) << c.what;
  }
}

TEST(TrianglesInView, AWiderScreenSeesFurtherToTheSide) {
  const auto box = std::make_shared<const engine::MeshData>(*engine::MakePrimitive("box"));
  engine::SceneFrame frame = FrameLookingDownZ();
  engine::MeshDraw draw;
  draw.transform = glm::translate(glm::mat4(1), glm::vec3(4.5f, 0, 0));
  frame.AddMesh(box, draw);
  // Only the aspect ratio differs between the two calls. At equal height a 21:9 screen is 1.75
  // times as wide as a 4:3 one, and the box at x = 4.5 has to fall between their side edges.
  EXPECT_EQ(TrianglesInView(frame, 4.0f / 3.0f), 0u);
  EXPECT_EQ(TrianglesInView(frame, 21.0f / 9.0f), box->TriangleCount());
}

TEST(DrawScene, DrawsTheBoxWhereTheCameraLooksAndCountsIt) {
  TempFolder folder;
  SceneRequest request;
  request.scene_path = WriteScene(folder, kBoxScene);
  request.resource_roots = {folder.Path()};
  request.width = 160;
  request.height = 90;
  const ScenePicture result = DrawScene(request);
  // Has to come before the check for errors, because a missing driver is itself reported as an
  // error and would fail the test instead of skipping it.
  if (NoDriver(result)) GTEST_SKIP() << "no GLES 3.0 driver";
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  ASSERT_EQ(result.picture.Width(), 160);
  ASSERT_EQ(result.picture.Height(), 90);
  const engine::Image::Texel middle = result.picture.Get(80, 45);
  // The tint #E8666A is 232, 102, 106, so red leads blue by 126 before lighting. A margin of 30
  // allows for shading yet still fails on black or grey.
  EXPECT_GT(middle.r, middle.b + 30) << "the coral box fills the middle";
  const engine::Image::Texel corner = result.picture.Get(2, 2);
  EXPECT_LT(int(corner.r) + corner.g + corner.b, 60) << "the black background shows in the corner";
  // Meshes are counted whole, so the faces turned away from the camera are included.
  EXPECT_EQ(result.triangles_in_view, engine::MakePrimitive("box")->TriangleCount());
  EXPECT_EQ(result.meshes_in_view, 1u);
  EXPECT_GT(result.frame_milliseconds, 0);
}

// Templates from two folders: the crate is in both (the first folder's coral one must win), the
// camera only in the second.
TEST(DrawScene, TakesEachResourceFromTheFirstFolderThatHasIt) {
  TempFolder first, second;
  // Makes the parent folders first, since an ofstream does not create them and would fail without
  // an exception.
  const auto write = [](const TempFolder& root, const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  const auto crate = [](const char* tint) {
    return std::string(
               "objects:\n  - name: Crate\n    position: [0, 1, 0]\n    components:\n"
               "      - MeshRenderer: {Primitive: box, Material: {colours: {tint: \"") +
           tint + "\"}}}\n";
  };
  write(first, "props/crate.yaml", crate("#E8666A"));
  write(second, "props/crate.yaml", crate("#30E040"));
  write(second, "props/eye.yaml",
        "objects:\n  - name: Eye\n    tag: MainCamera\n    position: [0, 1, -6]\n"
        "    components: [{Camera: {Background: \"#000000\"}}]\n");
  SceneRequest request;
  // Templates are named relative to a resource folder and without the .yaml ending. The scene file
  // lies in the first folder while props/eye exists only in the second, so the search has to go on
  // past a folder that lacks the file.
  request.scene_path = WriteScene(
      first,
      "objects:\n  - template: props/eye\n    name: Eye\n  - template: props/crate\n    name: Crate\n");
  request.resource_roots = {first.Path(), second.Path()};
  request.width = 64;
  request.height = 36;
  const ScenePicture result = DrawScene(request);
  if (NoDriver(result)) GTEST_SKIP() << "no GLES 3.0 driver";
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  const engine::Image::Texel middle = result.picture.Get(32, 18);
  // Coral has red ahead of green by 130 (232 against 102), while the second folder's #30E040 has
  // it behind by 176 (48 against 224), so the sign tells which crate was used.
  EXPECT_GT(middle.r, middle.g + 30) << "the first folder's coral crate, not the second's green one";
}

TEST(DrawScene, ReportsWhatCannotBeBuiltOrFound) {
  TempFolder folder;
  struct Case {
    const char* what;
    const char* scene;
    const char* error;
  };
  // The first row also pins the line number: the unknown component stands on the third line of its
  // text, hence Scene.yaml:3. The second row only asks that the missing path is named.
  const Case cases[] = {
      {"an unknown component", "objects:\n  - name: A\n    components: [{Teleporter: {}}]\n", "Scene.yaml:3"},
      {"a missing mesh",
       "objects:\n  - name: Camera\n    components: [{Camera: {}}]\n"
       "  - name: A\n    components: [{MeshRenderer: {Mesh: models/none.lmesh}}]\n",
       "models/none.lmesh"},
  };
  for (const Case& c : cases) {
    SceneRequest request;
    request.scene_path = WriteScene(folder, c.scene);
    request.resource_roots = {folder.Path()};
    request.width = 64;
    request.height = 36;
    const ScenePicture result = DrawScene(request);
    if (NoDriver(result)) GTEST_SKIP() << "no GLES 3.0 driver";
    ASSERT_FALSE(result.errors.empty()) << c.what;
    EXPECT_NE(result.errors.front().find(c.error), std::string::npos)
        << c.what << ": " << result.errors.front();
  }
  // There is no driver check here, because a scene file that does not exist must give an empty
  // picture with or without a driver.
  SceneRequest missing;
  missing.scene_path = folder / "Absent.yaml";
  EXPECT_TRUE(DrawScene(missing).picture.Empty());
}

// Each furnished scene as the game shows it: every mesh found, within the triangle budget, and
// its backdrop reaching every edge of the narrowest and the widest screens, also with the view
// moved as far as the device's tilt takes it.
TEST(FurnishedScenes, AreWholeAndWithinBudgetOnEveryScreenShape) {
  const char* source = std::getenv("LAMPLIGHT_SOURCE");
  // Must stop the test, since a std::string cannot be built from a null pointer. This variable
  // locates the scene texts only; the resources come from LAMPLIGHT_BUILT_ASSETS.
  ASSERT_NE(source, nullptr);
  struct Shape {
    int width, height;
  };
  struct Case {
    const char* scene;
    // May be null when `moved` is empty, because only the loop over `moved` reads it.
    const char* view;                // the view's position as the file writes it
    std::vector<const char*> moved;  // where the tilt may take it
    // The count in view must exceed this number, so 25 asks for at least 26 meshes, in every
    // variant and at every screen shape.
    std::size_t meshes;
    std::vector<const char*> windows;  // windows that open over the scene, each on its own
  };
  // The map's view is moved by the tilt up to 0.6 m and a last step beyond.
  constexpr const char* kMapView = "position: [0, 0, -10]";
  const Case cases[] = {
      {"KitchenRoom", nullptr, {}, 25},
      // The upper floor, as written and where its look over the room ends.
      {"SceneLocationGrumokHouseSecondFlour",
       "position: [-0.35, 2.3, -7.9]",
       {"position: [0.85, 1.97, -6.05]"},
       12},
      {"MainMenu", nullptr, {}, 15},
      {"SceneLocations",
       kMapView,
       {"position: [0.75, 0.75, -10]", "position: [-0.75, -0.75, -10]", "position: [0.75, -0.75, -10]",
        "position: [-0.75, 0.75, -10]"},
       20,
       {"GrumokHouseWindow", "PirtaHomeWindow"}},
      // The stage of the picture of the whole cast; narrower screens leave out the dog and the goat
      // at its ends.
      {"CastStage", nullptr, {}, 10},
      // The girl's room, the dog yard and the goat yard at their first stations.
      {"SceneLocationPirtaHouse", nullptr, {}, 10},
      {"SceneLocationPirtaHome_Dog", nullptr, {}, 15},
      {"SceneLocationPirtaHome_Goat", nullptr, {}, 15},
  };
  for (const Case& c : cases) {
    // Behind the scene the camera clears to magenta, a colour nothing in it comes near.
    std::ifstream in(std::string(source) + "/assets/scenes/" + c.scene + ".yaml");
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string night = "Background: \"#171A55\"";
    // Replacing at npos would throw, so a scene with another background spelling ends the test
    // here with its name.
    ASSERT_NE(text.find(night), std::string::npos) << c.scene;
    text.replace(text.find(night), night.size(), "Background: \"#FF00FF\"");
    // Each variant is made from this text and not from another variant, so moves and open windows
    // are never combined. The map gives 1 + 4 + 2 = 7 texts, and 21 pictures over the three
    // shapes.
    std::vector<std::string> texts = {text};
    std::vector<std::string> variants;  // what each text beyond the first shows
    for (const char* moved : c.moved) {
      std::string t = text;
      ASSERT_NE(t.find(c.view), std::string::npos) << c.scene;
      t.replace(t.find(c.view), std::string(c.view).size(), moved);
      // Each text is pushed together with its label: texts[i] is described by variants[i - 1], and
      // the two lists must stay in step.
      texts.push_back(t);
      variants.push_back(moved);
    }
    for (const char* window : c.windows) {
      std::string t = text;
      // Matches only where the inactive line directly follows the name at this indent. The
      // replacement drops that line and keeps the name.
      const std::string closed = fmt::format("- name: {}\n            active: false\n", window);
      ASSERT_NE(t.find(closed), std::string::npos) << window;
      t.replace(t.find(closed), closed.size(), fmt::format("- name: {}\n", window));
      texts.push_back(t);
      variants.push_back(fmt::format("{} open", window));
    }
    TempFolder folder;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string scene = WriteScene(folder, texts[i]);
      // These are 16:9, 4:3 and 21:9.
      for (const Shape shape : {Shape{320, 180}, Shape{256, 192}, Shape{420, 180}}) {
        const std::string where = fmt::format(
            "{} ({}) at {}x{}", c.scene, i == 0 ? "as written" : variants[i - 1], shape.width, shape.height);
        SceneRequest request;
        request.scene_path = scene;
        request.resource_roots = {LAMPLIGHT_BUILT_ASSETS};
        request.width = shape.width;
        request.height = shape.height;
        const ScenePicture result = DrawScene(request);
        if (NoDriver(result)) GTEST_SKIP() << "no GLES 3.0 driver";
        ASSERT_TRUE(result.errors.empty()) << where << ": " << result.errors.front();
        EXPECT_LE(result.triangles_in_view, kTriangleBudget) << where;
        EXPECT_GT(result.meshes_in_view, c.meshes) << where;
        const engine::Image& picture = result.picture;
        int outside = 0, samples = 0;
        const auto sample = [&](int x, int y) {
          const engine::Image::Texel t = picture.Get(x, y);
          ++samples;
          // A pixel counts as uncovered when red and blue both lead green by more than 90. The
          // clear colour leads by 255 in both, while the night blue #171A55 has red below green
          // and does not count.
          outside += t.r > t.g + 90 && t.b > t.g + 90;
        };
        // Takes every fourth pixel along the four edges. At 320x180 that makes 2 x 45 + 2 x 80 =
        // 250 samples, with the pixel at 0, 0 taken twice.
        for (int y = 0; y < picture.Height(); y += 4) {
          sample(0, y);
          sample(picture.Width() - 1, y);
        }
        for (int x = 0; x < picture.Width(); x += 4) {
          sample(x, 0);
          sample(x, picture.Height() - 1);
        }
        EXPECT_EQ(outside, 0) << "of " << samples << " edge pixels of " << where;
      }
    }
  }
}

}  // namespace
}  // namespace preview
