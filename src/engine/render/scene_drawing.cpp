#include "engine/render/scene_drawing.h"

#include "engine/render/point_light_component.h"
#include "engine/ui/immediate/immediate_ui.h"
#include "engine/ui/ui_drawing.h"
#include "engine/video/movie_player.h"

#include <algorithm>
#include <map>
#include <vector>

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
  for (const PointLightSource* light : LiveComponents<PointLightSource>()) {
    Look& look = scene.frame.look;
    if (look.point_count >= Look::kMaxPointLights) break;
    if (light->Intensity <= 0) continue;
    look.points[look.point_count++] = {light->GetTransform().Position(), light->Colour * light->Intensity,
                                       light->Radius};
  }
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
