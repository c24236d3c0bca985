#include "bake/preview.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/bone_palette.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "platform/egl/offscreen_context.h"

namespace bake {
namespace {

constexpr int kViewWidth = 420;
constexpr int kViewHeight = 480;
// Yaw of each view in degrees about the model: front, three-quarters, side, back.
constexpr std::array<float, 4> kYaws{0, 35, 90, 180};
constexpr float kPitchDegrees = 11;  // the game's camera looks this far down
constexpr float kFovDegrees = 29;
constexpr glm::vec3 kNight{0.09f, 0.1f, 0.33f};

// The sphere round the posed vertices that the bone or one below it carries most; w 0 when none.
glm::vec4 BoundsOfBone(const engine::MeshData& mesh, std::span<const glm::mat4> palette, std::size_t bone) {
  std::vector<bool> below(mesh.bones.size(), false);
  for (std::size_t i = 0; i < mesh.bones.size(); ++i)
    below[i] = i == bone || (mesh.bones[i].parent >= 0 && below[std::size_t(mesh.bones[i].parent)]);
  glm::vec3 low(1e9f), high(-1e9f);
  for (const engine::MeshVertex& v : mesh.vertices) {
    int main = 0;
    for (int k = 1; k < 4; ++k)
      if (v.weights[k] > v.weights[main]) main = k;
    const std::size_t carrier = v.bones[std::size_t(main)];
    if (carrier >= below.size() || !below[carrier]) continue;
    const glm::vec3 p = engine::BonePalette::Skin(v, palette);
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  if (low.x > high.x) return glm::vec4(0);
  return glm::vec4((low + high) * 0.5f, glm::length(high - low) * 0.5f);
}

// An offscreen GL context of the picture's size and a renderer on it.
struct Drawing {
  std::unique_ptr<platform::OffscreenContext> context;
  std::unique_ptr<engine::Renderer> renderer;
};

std::optional<Drawing> StartDrawing(int width, std::string& error) {
  Drawing d;
  d.context = platform::OffscreenContext::Create(width, kViewHeight);
  if (!d.context) {
    error = "no GLES 3.0 driver for the preview";
    return std::nullopt;
  }
  d.context->MakeCurrent();
  d.renderer = engine::Renderer::Create(*d.context);
  if (!d.renderer) {
    error = "the renderer could not start";
    return std::nullopt;
  }
  return d;
}

// The lamp and pool of light round a model whose bounding sphere is `bounds`.
void LightAround(engine::Frame& frame, glm::vec4 bounds) {
  const glm::vec3 centre(bounds);
  frame.look.pool_centre = centre;
  frame.look.lamp_position = centre + glm::vec3(1.4f, 0.6f, -1.2f) * bounds.w * 2.0f;
}

// The game's camera looking down at `centre` from `distance` at a yaw about the model, drawing
// the `index`th of `count` side-by-side views.
engine::View ViewOf(glm::vec3 centre, float yaw_degrees, float distance, int index, int count) {
  engine::View camera;
  const float yaw = glm::radians(yaw_degrees);
  const float pitch = glm::radians(kPitchDegrees);
  // The front of a model faces -z, toward the game's camera.
  const glm::vec3 from(-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
  camera.position = centre + from * distance;
  camera.LookAt(centre);
  camera.vertical_fov_degrees = kFovDegrees;
  camera.far_plane = distance * 4;
  camera.near_plane = distance * 0.05f;
  camera.viewport = {float(index) / float(count), 0, 1.0f / float(count), 1};
  camera.clear_colour = glm::vec4(kNight, 1);
  camera.depth = index;
  return camera;
}

}  // namespace

bool WritePreview(const engine::MeshData& mesh, const std::string& png_path, std::string& error,
                  std::span<const glm::mat4> palette, const std::string& focus_bone) {
  glm::vec4 bounds = mesh.Bounds();
  if (!focus_bone.empty()) {
    std::size_t bone = 0;
    while (bone < mesh.bones.size() && mesh.bones[bone].name != focus_bone) ++bone;
    bounds = bone < mesh.bones.size() ? BoundsOfBone(mesh, palette, bone) : glm::vec4(0);
    if (bounds.w <= 0) {
      error = "the mesh has no bone '" + focus_bone + "' carrying any of it";
      return false;
    }
  }
  const int width = kViewWidth * int(kYaws.size());
  std::optional<Drawing> drawing = StartDrawing(width, error);
  if (!drawing) return false;
  engine::Renderer& renderer = *drawing->renderer;
  const glm::vec3 centre(bounds);
  // Far enough that the bounding sphere fills most of the view's height.
  const float distance = bounds.w / std::sin(glm::radians(kFovDegrees * 0.5f)) * 1.08f;

  engine::Frame frame;
  LightAround(frame, bounds);
  frame.meshes.push_back({renderer.Upload(mesh), glm::mat4(1), {}, 0, palette});
  for (std::size_t i = 0; i < kYaws.size(); ++i)
    frame.views.push_back(ViewOf(centre, kYaws[i], distance, int(i), int(kYaws.size())));
  const engine::Image picture = renderer.Capture(frame, width, kViewHeight, true);
  if (picture.Empty() || !engine::WritePng(picture, png_path)) {
    error = "the preview could not be drawn or written to " + png_path;
    return false;
  }
  return true;
}

bool WriteClipStrip(const engine::MeshData& mesh, const std::string& png_path, std::string& error,
                    const std::vector<std::vector<glm::mat4>>& frames, float yaw_degrees) {
  constexpr int kFrameWidth = 300;
  constexpr int kMaxFrames = 16;  // one layer each
  constexpr float kRoom = 1.05f;  // margin around the posed model
  if (frames.empty() || frames.size() > std::size_t(kMaxFrames)) {
    error = "a strip has 1 to 16 frames";
    return false;
  }
  const int count = int(frames.size());
  const int width = kFrameWidth * count;
  std::optional<Drawing> drawing = StartDrawing(width, error);
  if (!drawing) return false;
  engine::Renderer& renderer = *drawing->renderer;
  // Framed on where the posed model reaches in any frame, so a jump or a lie stays in view.
  glm::vec3 low(1e9f), high(-1e9f);
  for (const auto& palette : frames)
    for (const engine::MeshVertex& v : mesh.vertices) {
      const glm::vec3 p = engine::BonePalette::Skin(v, palette);
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
  const glm::vec3 centre = (low + high) * 0.5f;
  const glm::vec3 half = (high - low) * 0.5f;
  const float reach = glm::length(half);
  // Near enough that the taller of its height and its width fills the frame.
  const float tan_high = std::tan(glm::radians(kFovDegrees * 0.5f));
  const float tan_wide = tan_high * float(kFrameWidth) / float(kViewHeight);
  const float distance =
      kRoom * std::max(half.y / tan_high, std::max(half.x, half.z) / tan_wide) + reach * 0.5f;
  engine::Frame frame;
  LightAround(frame, glm::vec4(centre, reach));
  const engine::MeshId id = renderer.Upload(mesh);
  for (int i = 0; i < count; ++i) {
    frame.meshes.push_back({id, glm::mat4(1), {}, i, frames[std::size_t(i)]});
    engine::View camera = ViewOf(centre, yaw_degrees, distance, i, count);
    camera.layer_mask = 1u << unsigned(i);
    frame.views.push_back(camera);
  }
  const engine::Image picture = renderer.Capture(frame, width, kViewHeight, true);
  if (picture.Empty() || !engine::WritePng(picture, png_path)) {
    error = "the strip could not be drawn or written to " + png_path;
    return false;
  }
  return true;
}

}  // namespace bake
