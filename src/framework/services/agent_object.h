#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "framework/core/type_name.h"
#include "framework/services/service_container.h"
#include "framework/services/service_object_destroy.h"

namespace engine {

// The base of a service's hidden component, of which one instance is the agent: the first one
// created registers, a later one removes itself (its object stays). A facade makes the agent on
// the service container on first use, or from a template; once the agent is destroyed, the
// next use makes a new one. Agents with work of their own at creation put it in OnAgentCreate,
// which the duplicate never reaches.
template <class T>
class AgentObject : public Component {
 public:
  // The registered agent, or null.
  static T* Agent() { return Registered().Get(); }

  // Adds a T to the container when no agent is registered; the agent is set afterwards.
  static void CheckAgent() {
    if (!Agent()) ServiceContainer::AddComponent<T>();
  }
  // True when an agent is registered or the template at the path was copied under the container.
  static bool CheckAgent(std::string_view prefab_path) {
    if (Agent()) return true;
    const Object* prefab = LoadPrefab(prefab_path);
    return prefab && ServiceContainer::Instantiate(*prefab);
  }
  // The same, the copy placed under the service canvas.
  static bool CheckUIAgent(std::string_view prefab_path, bool add_beginning = false) {
    if (Agent()) return true;
    const Object* prefab = LoadPrefab(prefab_path);
    return prefab && ServiceContainer::InstantiateUI(*prefab, add_beginning);
  }
  static void Destroy(Object& object, float delay = 0) { DestroyServiceObject(object, delay); }
  static void Destroy(Component& component, float delay = 0) { DestroyServiceObject(component, delay); }

  void OnCreate() final {
    if (Agent()) {
      World::Get().Destroy(*this);
      return;
    }
    Registered() = Ref<T>(static_cast<T*>(this));
    OnAgentCreate();
  }
  void OnDestroy() final {
    if (!IsAgent()) return;
    OnAgentDestroy();
    Registered().Reset();
  }

 protected:
  bool IsAgent() const { return Agent() == static_cast<const T*>(this); }
  // For services that keep several instances with one current: the agent stops being the
  // registered one without being destroyed, and an instance can take its place again.
  static void ForgetAgent() { Registered().Reset(); }
  void BecomeAgent() { Registered() = Ref<T>(static_cast<T*>(this)); }
  virtual void OnAgentCreate() {}
  virtual void OnAgentDestroy() {}

 private:
  static Ref<T>& Registered() {
    static Ref<T> agent;
    return agent;
  }
  static const Object* LoadPrefab(std::string_view path) {
    std::vector<SceneError> errors;
    const Object* prefab = SceneFile::Template(path, errors);
    if (!prefab) Log::Warning(fmt::format("{}: Prefab not found to path {}", TypeName(), path));
    return prefab;
  }
  static std::string TypeName() { return FullTypeName(typeid(T)); }
};

}  // namespace engine
