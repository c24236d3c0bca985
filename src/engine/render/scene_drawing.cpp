#include "engine/render/scene_drawing.h"

#include "engine/render/point_light_component.h"
#include "engine/ui/immediate/immediate_ui.h"
#include "engine/ui/ui_drawing.h"
#include "engine/video/movie_player.h"

#include <algorithm>
#include <map>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/live_components.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_look.h"
#include "platform/platform.h"

namespace engine {

// A renderer on one context, and the meshes it has uploaded. A mesh is uploaded the first time
// it is drawn and released once nothing holds its CPU copy any more.
class SceneDrawing::Target {
 public:
  explicit Target(platform::GraphicsContext& context) : context_(context) {
    context_.MakeCurrent();
    renderer_ = Renderer::Create(context_);
    if (!renderer_)
      Log::Warning("scene drawing: no renderer on this graphics context; nothing will be drawn");
  }
  ~Target() {
    if (!renderer_) return;
    context_.MakeCurrent();
    for (auto& [key, upload] : uploads_) renderer_->Release(upload.id);
    renderer_.reset();
  }

  platform::GraphicsContext& Context() const { return context_; }
  Renderer* GetRenderer() const { return renderer_.get(); }

  // Fills in the frame's MeshIds; the context must be current.
  void Resolve(SceneFrame& scene) {
    ReleaseExpired();
    for (size_t i = 0; i < scene.frame.meshes.size(); ++i) {
      const std::shared_ptr<const MeshData>& source = scene.mesh_sources[i];
      auto it = uploads_.find(source.get());
      if (it == uploads_.end())
        it = uploads_.emplace(source.get(), Upload{source, renderer_->Upload(*source)}).first;
      scene.frame.meshes[i].mesh = it->second.id;
    }
  }

  // Releases the uploads whose meshes are gone without waiting for the next draw.
  void ReleaseUnused() {
    if (!renderer_ || std::none_of(uploads_.begin(), uploads_.end(),
                                   [](const auto& entry) { return entry.second.source.expired(); }))
      return;
    context_.MakeCurrent();
    ReleaseExpired();
  }
  std::size_t Uploads() const { return uploads_.size(); }

 private:
  struct Upload {
    std::weak_ptr<const MeshData> source;
    MeshId id;
  };

  void ReleaseExpired() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
      if (it->second.source.expired()) {
        renderer_->Release(it->second.id);
        it = uploads_.erase(it);
      } else {
        ++it;
      }
    }
  }

  platform::GraphicsContext& context_;
  std::unique_ptr<Renderer> renderer_;
  std::map<const MeshData*, Upload> uploads_;
};

namespace {

// How much of a light can reach what a view sees: its brightest channel as it falls off (as the
// lit programs have it) over the distance to the view's volume, 0 inside it. The volume is taken
// as the screen's; the distance is the farthest any one of its faces leaves the light outside,
// which is never more than the true one.
float Reach(const PointLight& light, const std::vector<View>& views) {
  const float aspect = Application::ScreenHeight() > 0
                           ? float(Application::ScreenWidth()) / float(Application::ScreenHeight())
                           : 16.0f / 9.0f;
  float reach = 0;
  for (const View& view : views) {
    const glm::mat4 m = view.ProjectionMatrix(aspect * view.viewport.z / std::max(view.viewport.w, 1e-3f)) *
                        view.ViewMatrix();
    const glm::vec4 r0 = glm::row(m, 0), r1 = glm::row(m, 1), r2 = glm::row(m, 2), r3 = glm::row(m, 3);
    float outside = 0;
    for (const glm::vec4& plane : {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2}) {
      const float length = glm::length(glm::vec3(plane));
      if (length < 1e-9f) continue;
      outside = std::max(outside, -(glm::dot(glm::vec3(plane), light.position) + plane.w) / length);
    }
    const float radius = std::max(light.radius, 1e-3f);
    const float falloff = 1 + 3 * outside * outside / (radius * radius);
    reach = std::max(reach, std::max({light.colour.r, light.colour.g, light.colour.b}) / falloff);
  }
  return reach;
}

}  // namespace

// The look's few light slots go to the lights that reach the view most, the scene's order
// deciding between equals; one too faint to show anywhere in view takes none, and lights all but
// in one place share one. The programs light every pixel with every slot, so another room's
// candles would cost as much as the ones in view, and could leave these out.
void ChooseLights(const std::vector<View>& views, const std::vector<PointLight>& given, Look& look) {
  constexpr float kFaint = 0.001f;  // linear light: under half a step of the picture in the dark
  // Lights this near one another, for their radii, light everything as one would: the flames of
  // a candlestick take one slot between them.
  constexpr float kOneLightWithin = 0.1f;
  std::vector<PointLight> lights;
  std::vector<float> weights;
  for (const PointLight& light : given) {
    const float weight = std::max({light.colour.r, light.colour.g, light.colour.b, 1e-6f});
    auto near = std::find_if(lights.begin(), lights.end(), [&](const PointLight& other) {
      return glm::distance(other.position, light.position) <
             kOneLightWithin * std::min(other.radius, light.radius);
    });
    if (near == lights.end()) {
      lights.push_back(light);
      weights.push_back(weight);
      continue;
    }
    float& sum = weights[std::size_t(near - lights.begin())];
    near->position = (near->position * sum + light.position * weight) / (sum + weight);
    near->radius = (near->radius * sum + light.radius * weight) / (sum + weight);
    near->colour += light.colour;
    sum += weight;
  }
  std::vector<std::pair<float, const PointLight*>> ranked;
  for (const PointLight& light : lights) {
    const float reach = Reach(light, views);
    if (reach >= kFaint) ranked.push_back({reach, &light});
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  look.point_count = int(std::min<std::size_t>(ranked.size(), Look::kMaxPointLights));
  // In the scene's order, whatever their rank.
  std::vector<const PointLight*> chosen;
  for (int i = 0; i < look.point_count; ++i) chosen.push_back(ranked[std::size_t(i)].second);
  std::sort(chosen.begin(), chosen.end());
  for (int i = 0; i < look.point_count; ++i) look.points[std::size_t(i)] = *chosen[std::size_t(i)];
}

namespace {

std::vector<SceneDrawing*>& LiveDrawings() {
  static std::vector<SceneDrawing*> live;
  return live;
}

}  // namespace

SceneDrawing::SceneDrawing() { LiveDrawings().push_back(this); }
SceneDrawing::~SceneDrawing() { std::erase(LiveDrawings(), this); }

void SceneDrawing::ReleaseUnused() {
  for (SceneDrawing* drawing : LiveDrawings())
    for (auto& target : drawing->targets_) target->ReleaseUnused();
}

std::size_t SceneDrawing::UploadedMeshes() const {
  std::size_t count = 0;
  for (const auto& target : targets_) count += target->Uploads();
  return count;
}

SceneFrame SceneDrawing::Gather() {
  SceneFrame scene;
  LayerMask seen{0};
  for (const Camera* camera : Camera::AllByDepth()) {
    scene.frame.views.push_back(camera->MakeView());
    seen.bits |= camera->CullingMask.bits;
  }
  const std::vector<SceneLook*> looks = LiveComponents<SceneLook>();
  if (!looks.empty()) scene.frame.look = looks.front()->MakeLook();
  std::vector<PointLight> lights;
  for (const PointLightSource* light : LiveComponents<PointLightSource>()) {
    if (light->Intensity <= 0) continue;
    lights.push_back({light->GetTransform().Position(), light->Colour * light->Intensity, light->Radius});
  }
  ChooseLights(scene.frame.views, lights, scene.frame.look);
  for (const Drawable* drawable : LiveComponents<Drawable>()) {
    const auto& component = dynamic_cast<const Component&>(*drawable);
    if (seen.Contains(component.GetObject().Layer())) drawable->Collect(scene);
  }
  ui::UiDrawing::Get().Collect(scene.frame.overlay);
  ui::ImmediateUi::Get().Collect(scene.frame.overlay);
  MoviePlayer::Get().ShowIn(scene.frame.overlay);  // a film covers everything
  return scene;
}

SceneDrawing::Stats SceneDrawing::LastStats(platform::GraphicsContext& context) {
  const Renderer* renderer = TargetFor(context)->GetRenderer();
  if (!renderer) return {};
  return {renderer->LastStats().draw_calls, renderer->LastStats().triangles};
}

SceneDrawing::Target* SceneDrawing::TargetFor(platform::GraphicsContext& context) {
  for (auto& target : targets_)
    if (&target->Context() == &context) return target.get();
  targets_.push_back(std::make_unique<Target>(context));
  return targets_.back().get();
}

void SceneDrawing::DrawToScreen(platform::Platform& platform) {
  if (platform::GraphicsContext* screen = platform.GetScreen()) Draw(*screen);
}

void SceneDrawing::Draw(platform::GraphicsContext& screen) {
  Target* target = TargetFor(screen);
  if (!target->GetRenderer()) return;
  SceneFrame scene = Gather();
  screen.MakeCurrent();
  target->Resolve(scene);
  target->GetRenderer()->Render(scene.frame);
  screen.Present();
}

Image SceneDrawing::Screenshot(platform::GraphicsContext& offscreen, int width, int height,
                               bool multisample) {
  Target* target = TargetFor(offscreen);
  if (!target->GetRenderer()) return {};
  SceneFrame scene = Gather();
  offscreen.MakeCurrent();
  target->Resolve(scene);
  return target->GetRenderer()->Capture(scene.frame, width, height, multisample);
}

Image SceneDrawing::Screenshot(platform::Platform& platform, int width, int height, bool multisample) {
  platform::GraphicsContext* offscreen = platform.GetOffscreen(width, height);
  if (!offscreen) {
    Log::Warning("screenshot: no offscreen graphics on this device");
    return {};
  }
  SceneDrawing drawing;
  return drawing.Screenshot(*offscreen, width, height, multisample);
}

}  // namespace engine
