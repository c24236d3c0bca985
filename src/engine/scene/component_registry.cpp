/*
 * Keeps the descriptions of component classes and finds them by name or by run-time type. The list
 * types_ owns them and both maps only point into it, so a found pointer holds until Reset.
 * SendMessage joins the type and method lookups to call by name.
 */
#include "engine/scene/component_registry.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

const ComponentType::FieldInfo* ComponentType::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const ComponentType::MethodInfo* ComponentType::FindMethod(std::string_view n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
  ComponentType* raw = type.get();
  // A repeated name is logged, yet the new type takes over the name; the earlier one stays owned
  // by types_.
  if (by_name_.count(raw->name)) Log::Error(fmt::format("Component '{}' is registered twice", raw->name));
  by_name_[raw->name] = raw;
  by_type_[raw->type] = raw;
  types_.push_back(std::move(type));
  return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
  // The match is on the exact class: a registered base is not found for a derived component.
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

int ComponentRegistry::SendMessage(Object& object, std::string_view method, const MethodArg& arg) const {
  int called = 0;
  std::vector<Component*> targets;
  object.GetComponents(targets);
  for (Component* c : targets) {
    const ComponentType* type = Of(*c);
    if (!type) continue;
    if (const auto* m = type->FindMethod(method)) {
      // Counted before the call, so a method that throws still counts as found and
      // BoundEvent::Invoke does not report it as missing.
      ++called;
      try {
        m->call(*c, arg);
      } catch (const std::exception& e) {
        Log::Error(fmt::format("{}.{} on \"{}\" failed: {}", type->name, method, object.Path(), e.what()));
      }
    }
  }
  return called;
}

void ComponentRegistry::Reset() {
  types_.clear();
  by_name_.clear();
  by_type_.clear();
}

}  // namespace engine
