/*
 * Renders one scene file offscreen and measures it. DrawScene merges the resource folders into a
 * temporary one, starts an engine on a simulated device, builds the scene and runs the requested
 * frames. It then gathers what is to be drawn, counts the triangles in view and takes the picture.
 * Errors from each stage collect in the result, and a stage that cannot go on returns with the
 * picture still empty.
 */
#include "scene_preview/scene_preview.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "app/component_list.h"
#include "content/sound/sound_lookup.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "platform/egl/offscreen_context.h"
#include "platform/simulated/simulated_platform.h"
#include "platform/temporary_folder.h"

namespace preview {
namespace {

// Keeps the errors the engine logs while it lives, such as a mesh that cannot be had.
class ErrorCollector {
 public:
  // The listener holds a reference to the list, so the list must outlive the collector.
  explicit ErrorCollector(std::vector<std::string>& into)
      : id_(engine::Log::AddListener([&into](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) into.emplace_back(line);
        })) {}
  ~ErrorCollector() { engine::Log::RemoveListener(id_); }
  // A copy would remove the same listener a second time.
  ErrorCollector(const ErrorCollector&) = delete;
  ErrorCollector& operator=(const ErrorCollector&) = delete;

 private:
  int id_;
};

// Links every file below the roots into one folder, the first root's file winning.
bool MergeFolders(const std::vector<std::string>& roots, const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(into, error);
  for (const std::string& root : roots) {
    // A root that cannot be opened, or a step that fails, ends the loop with the error set, which
    // the test after it turns into false. An empty root passes.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
         it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const fs::path target = into / fs::relative(it->path(), root, error);
      // This gives earlier roots priority: when two roots hold ui/a.png, the link made for the
      // first one stays.
      if (fs::exists(target, error)) continue;
      fs::create_directories(target.parent_path(), error);
      // The target is made absolute because a relative one would be looked up from the link's own
      // folder.
      fs::create_symlink(fs::absolute(it->path(), error), target, error);
    }
    if (error) return false;
  }
  return true;
}

// Nothing means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The six planes of a view's frustum, each facing inward, as (normal, distance) with unit normals.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& view_projection) {
  // glm indexes a matrix by column first, so a row takes one element from each of the four
  // columns.
  const auto row = [&](int i) {
    return glm::vec4(view_projection[0][i], view_projection[1][i], view_projection[2][i],
                     view_projection[3][i]);
  };
  // A projected point is inside while x, y and z each lie between -w and w. The left side, x >=
  // -w, is the same as dot(row 3 + row 0, point) >= 0, and the other five follow in the same way.
  std::array<glm::vec4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                  row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  // Dividing w along with the normal turns dot plus w into a distance in world units, which can be
  // compared with a radius.
  for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
  return planes;
}

}  // namespace

// Counts whole meshes whose bounding sphere reaches into the first view's frustum, so triangles
// outside the picture or hidden behind others are included. The caller may pass null for `meshes`.
std::size_t TrianglesInView(const engine::SceneFrame& frame, float aspect, std::size_t* meshes) {
  if (meshes) *meshes = 0;
  if (frame.frame.views.empty()) return 0;
  const engine::View& view = frame.frame.views.front();
  const std::array<glm::vec4, 6> planes = FrustumPlanes(view.ProjectionMatrix(aspect) * view.ViewMatrix());
  std::size_t triangles = 0;
  for (std::size_t i = 0; i < frame.frame.meshes.size(); ++i) {
    // mesh_sources runs parallel to meshes, index for index, and an entry may be null.
    const engine::MeshData* mesh = frame.mesh_sources[i].get();
    if (!mesh) continue;
    const glm::mat4& to_world = frame.frame.meshes[i].transform;
    const glm::vec4 bounds = mesh->Bounds();
    const glm::vec3 centre(to_world * glm::vec4(glm::vec3(bounds), 1));
    // The longest transformed axis scales the radius: a mesh stretched by 1, 3 and 1 gets three
    // times its radius, so the sphere still covers it.
    const float scale = std::max({glm::length(glm::vec3(to_world[0])), glm::length(glm::vec3(to_world[1])),
                                  glm::length(glm::vec3(to_world[2]))});
    bool seen = true;
    // With radius 2 and scale 3, a mesh drops out once its centre lies more than 6 behind one of
    // the planes.
    for (const glm::vec4& plane : planes)
      seen = seen && glm::dot(glm::vec3(plane), centre) + plane.w >= -bounds.w * scale;
    if (!seen) continue;
    triangles += mesh->TriangleCount();
    if (meshes) ++*meshes;
  }
  return triangles;
}

ScenePicture DrawScene(const SceneRequest& request) {
  ScenePicture out;
  const std::optional<std::string> text = ReadFile(request.scene_path);
  if (!text) {
    out.errors.push_back(fmt::format("{}: cannot be read", request.scene_path));
    return out;
  }
  // Declared before the device and the engine so that it outlives them; both of their folders lie
  // inside it.
  platform::TemporaryFolder data("lamplight-preview");  // a fresh data folder for one picture
  if (data.Path().empty()) {
    out.errors.push_back("no temporary data folder could be made");
    return out;
  }
  const std::filesystem::path resources = std::filesystem::path(data.Path()) / "resources";
  if (!MergeFolders(request.resource_roots, resources)) {
    out.errors.push_back("the resource folders could not be read");
    return out;
  }
  platform::SimulatedPlatform::Options options;
  options.resource_root = resources.string();
  options.data_folder = (std::filesystem::path(data.Path()) / "data").string();
  platform::SimulatedPlatform device(options);
  engine::Engine engine(device);
  engine::RegisterComponents();
  // A picture has no sound: the scene scripts' music and lines are found silently as nothing.
  engine::SoundLookup::SetLookup([](std::string_view) { return std::optional<engine::AudioClip>(); });
  // Listening starts before the scene is built, so errors logged while building, running and
  // drawing all reach the result.
  const ErrorCollector collector(out.errors);
  engine::Application::SetScreenSize(request.width, request.height);

  engine::World& world = engine::World::Get();
  engine::Scene* scene =
      world.CreateScene(std::filesystem::path(request.scene_path).stem().string(), 0, false);
  std::vector<engine::SceneError> errors;
  if (!engine::SceneFile::Build(request.scene_path, *text, *scene, errors)) {
    for (const engine::SceneError& error : errors) out.errors.push_back(error.Text());
    return out;
  }
  world.MakeLive(*scene);
  world.SetActiveScene(scene);
  for (int i = 0; i < request.frames; ++i) engine.Frame();

  // Gathering and counting come before the graphics context, so the counts are filled in even when
  // no driver is found.
  const engine::SceneFrame frame = engine::SceneDrawing::Gather();
  out.triangles_in_view =
      TrianglesInView(frame, float(request.width) / float(request.height), &out.meshes_in_view);

  auto context = platform::OffscreenContext::Create(request.width, request.height);
  if (!context) {
    out.errors.push_back("no GLES 3.0 driver to draw with");
    return out;
  }
  // Declared after the context, so it is destroyed while the context still exists.
  engine::SceneDrawing drawing;
  // The first picture uploads every mesh; the median of the next few is what a frame costs, since
  // other work on the machine makes any single one slow.
  constexpr int kTimedFrames = 5;
  drawing.Screenshot(*context, request.width, request.height, true);
  std::vector<double> milliseconds;
  for (int i = 0; i < kTimedFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // Each pass replaces the picture, so the last one is returned.
    out.picture = drawing.Screenshot(*context, request.width, request.height, true);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Only the middle element needs its sorted place: times of 9, 7, 30, 8 and 7 give 8, and the
  // slow 30 has no pull on it.
  std::nth_element(milliseconds.begin(), milliseconds.begin() + kTimedFrames / 2, milliseconds.end());
  out.frame_milliseconds = milliseconds[kTimedFrames / 2];
  if (out.picture.Empty()) out.errors.push_back("the scene could not be drawn");
  return out;
}

}  // namespace preview
