/*
 * Fills the shared AnimatableProperties table with named floats, so that a clip can address a
 * component's number by a string. A registration takes one of three forms: a member pointer for a
 * plain float, a function returning a reference for a colour channel or a material entry, or a
 * read and write pair where the value is reached through methods. Colours are split into one name
 * per channel, with a suffix such as ".r". Clips find a value by its exact name, so renaming one
 * here cuts off the clips that use it.
 */
#include "app/animatable_list.h"

#include <glm/vec4.hpp>
#include <string>

#include "engine/animation/animatable_property.h"
#include "engine/animation/bone_follower.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light_component.h"
#include "engine/render/scene_look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Calls channels(i) for i from 0 to 3 and registers name.r to name.a. The callable returns an
// optional accessor; an empty one leaves that channel without a name.
template <class T, class Channels>
void RegisterChannels(AnimatableProperties& p, const std::string& name, Channels channels) {
  static const char* const kNames[] = {"r", "g", "b", "a"};
  for (int i = 0; i < 4; ++i)
    if (auto field = channels(i)) p.Register<T>(name + "." + kNames[i], *field);
}

// A material colour that is not there yet starts white, as the shaders take it.
float& MaterialChannel(MeshRenderer& m, const char* colour, int i) {
  // try_emplace inserts white only when the key is absent, so a colour already set keeps its
  // value. Even a read through this accessor creates the entry.
  return m.Material.colours.try_emplace(colour, glm::vec4(1)).first->second[i];
}

}  // namespace

void RegisterAnimatableProperties() {
  static bool done = false;
  if (done) return;
  done = true;
  AnimatableProperties& p = AnimatableProperties::Get();

  // The scene's light: the lamp can pulse and go out.
  p.Register<SceneLook>("SceneLook.LampIntensity", &SceneLook::LampIntensity);
  for (int i = 0; i < 3; ++i) {
    // Indexing the literal picks one letter: i = 1 gives "g", hence "SceneLook.LampColour.g". The
    // loop stops at 3, so these two colours get no alpha name.
    const std::string c = std::string(1, "rgb"[i]);
    // i is captured by value because the accessor is called long after the loop has ended.
    p.Register<SceneLook>(
        "SceneLook.LampColour." + c,
        std::function<float&(SceneLook&)>([i](SceneLook& l) -> float& { return l.LampColour[i]; }));
    p.Register<SceneLook>(
        "SceneLook.KeyColour." + c,
        std::function<float&(SceneLook&)>([i](SceneLook& l) -> float& { return l.KeyColour[i]; }));
  }
  p.Register<PointLightSource>("PointLight.Intensity", &PointLightSource::Intensity);

  // A carried thing handed into a paw.
  p.Register<BoneFollower>("BoneFollower.Weight", &BoneFollower::Weight);

  // Colours of what is drawn.
  RegisterChannels<MeshRenderer>(p, "MeshRenderer.tint", [](int i) {
    return std::optional(std::function<float&(MeshRenderer&)>(
        [i](MeshRenderer& m) -> float& { return MaterialChannel(m, "tint", i); }));
  });
  p.Register<MeshRenderer>("MeshRenderer.emission",
                           std::function<float&(MeshRenderer&)>([](MeshRenderer& m) -> float& {
                             // An emission that nobody has set starts at 0, and its entry stays in
                             // the material after the first access.
                             return m.Material.floats.try_emplace("emission", 0.0f).first->second;
                           }));
  RegisterChannels<SpriteRenderer>(p, "SpriteRenderer.Colour", [](int i) {
    return std::optional(std::function<float&(SpriteRenderer&)>([i](SpriteRenderer& s) -> float& {
      return i == 0 ? s.Colour.r : i == 1 ? s.Colour.g : i == 2 ? s.Colour.b : s.Colour.a;
    }));
  });
  RegisterChannels<ui::Graphic>(p, "Graphic.Tint", [](int i) {
    return std::optional(std::function<float&(ui::Graphic&)>([i](ui::Graphic& g) -> float& {
      return i == 0 ? g.Tint.r : i == 1 ? g.Tint.g : i == 2 ? g.Tint.b : g.Tint.a;
    }));
  });
  p.Register<ui::CanvasGroup>("CanvasGroup.Alpha", &ui::CanvasGroup::Alpha);

  // Sound.
  p.Register("AudioSource.Volume", {[](Object& o) -> std::optional<float> {
                                      // The volume goes through Volume and SetVolume, so no
                                      // reference can be handed out. The source is looked up on
                                      // each call: an object without one reads as nullopt and
                                      // ignores a write.
                                      if (auto* s = o.GetComponent<AudioSource>()) return s->Volume();
                                      return std::nullopt;
                                    },
                                    [](Object& o, float v) {
                                      if (auto* s = o.GetComponent<AudioSource>()) s->SetVolume(v);
                                    }});
}

}  // namespace engine
