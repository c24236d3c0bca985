#pragma once
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/utility/enum_names.h"

namespace engine {

// A developers' screen for browsing the particle effects of the resource folders "Explosions",
// "Flares" and "Directional": explosions go off on a button, flares and flames are switched on
// one at a time.
class ParticleTester : public Component {
 public:
  enum class SystemType { None = 0, Explosions = 1, Flares = 2, Flames = 3 };
  struct FlareSystem {
    std::string name;
    Ref<Object> particleObject;
    std::vector<Ref<ParticleEmitter>> particleSystems;
    bool toggleFlag = false;
    bool savedToggleFlag = false;
  };
  static constexpr float kExplosionLife = 10;  // seconds an explosion's copy stays

  SystemType systemType = SystemType::None;
  std::vector<Ref<Object>> particleSystems;  // the explosions' templates
  std::vector<Ref<Object>> loadFlareSystems;
  std::vector<Ref<Object>> loadDirectionalSystems;
  std::vector<FlareSystem> flareSystems;
  std::vector<FlareSystem> directionalSystems;
  bool expBool = false;
  bool flrBool = false;
  bool flmBool = false;
  glm::vec2 scrollPosition{0};
  SystemType savedSystemType = SystemType::None;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  bool SetBool();
  bool SetFlareBool();
  bool SetDirBool();
  // Every flare and flame off.
  void SetNoFlares();
  // A copy of an explosion at the origin, gone after a while.
  void Explode(const Object& explosion);
  // Switches one flare or flame, the only one of its list that is on.
  void Toggle(std::vector<FlareSystem>& list, size_t index, bool on);

 private:
  void OnGui();
  void ToggleList(std::vector<FlareSystem>& list);
  Task DestroyLater(Ref<Object> copy);
};

template <>
struct EnumNames<ParticleTester::SystemType> {
  using T = ParticleTester::SystemType;
  static constexpr std::pair<const char*, T> kNames[] = {
      {"None", T::None}, {"Explosions", T::Explosions}, {"Flares", T::Flares}, {"Flames", T::Flames}};
};

}  // namespace engine
