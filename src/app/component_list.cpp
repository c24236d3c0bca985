#include "app/component_list.h"

#include "engine/animation/animator.h"
#include "engine/animation/simple_animation.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/scene_look.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/tween/tween_animation.h"

namespace engine {

void RegisterComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry& r = ComponentRegistry::Get();
  // Drawing
  r.Register<Camera>("Camera");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  r.Register<SceneLook>("SceneLook");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<BlobShadow>("BlobShadow");
  r.Register<LineRenderer>("LineRenderer");
  r.Register<ParticleEmitter>("ParticleEmitter");
  // Sound
  r.Register<AudioSource>("AudioSource");
  r.Register<AudioListener>("AudioListener");
  // Motion
  r.Register<Animator>("Animator");
  r.Register<Animation>("Animation");
  r.Register<TweenAnimation>("TweenAnimation");
}

}  // namespace engine
