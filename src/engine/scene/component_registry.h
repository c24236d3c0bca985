#pragma once
#include <yaml-cpp/yaml.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

// The argument of a call by name: an animation event's float, or a bound call's value.
using MethodArg = std::variant<std::monostate, float, int, std::string>;

// What the scene format and the by-name calls know of a component class: its name, how to
// make one, its fields and its methods. Each class describes itself once, beside its code:
//
//   template <class D> static void Describe(D& d) {
//     d.Field("DragSpeed", &Self::DragSpeed);
//     d.Method("StopDraging", &Self::StopDraging);
//   }
struct ComponentType {
  struct FieldInfo {
    std::string name;
    std::function<void(Component&, const YAML::Node&, LoadContext&)> read;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
  };
  struct MethodInfo {
    std::string name;
    bool takes_arg = false;
    std::function<void(Component&, const MethodArg&)> call;
  };

  std::string name;
  std::type_index type = typeid(void);
  ComponentHooks hooks;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
};

template <class T>
class Describer {
 public:
  explicit Describer(ComponentType& type) : type_(type) {}

  template <class F, class Owner>
  Describer& Field(std::string name, F Owner::*member) {
    F T::*m = member;
    type_.fields.push_back({std::move(name),
                            [m](Component& c, const YAML::Node& n, LoadContext& ctx) {
                              FieldCodec<F>::Read(n, static_cast<T&>(c).*m, ctx);
                            },
                            [m](const Component& from, Component& to, const CloneMap& map) {
                              FieldCodec<F>::Copy(static_cast<const T&>(from).*m, static_cast<T&>(to).*m,
                                                  map);
                            }});
    return *this;
  }

  template <class Owner, class R>
  Describer& Method(std::string name, R (Owner::*method)()) {
    R (T::*m)() = method;
    type_.methods.push_back(
        {std::move(name), false, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); }});
    return *this;
  }
  template <class Owner, class R, class A>
  Describer& Method(std::string name, R (Owner::*method)(A)) {
    R (T::*m)(A) = method;
    using Arg = std::decay_t<A>;
    type_.methods.push_back({std::move(name), true, [m](Component& c, const MethodArg& arg) {
                               (static_cast<T&>(c).*m)(Convert<Arg>(arg));
                             }});
    return *this;
  }

 private:
  template <class Arg>
  static Arg Convert(const MethodArg& arg) {
    if constexpr (std::is_same_v<Arg, std::string>) {
      if (auto* s = std::get_if<std::string>(&arg)) return *s;
      return {};
    } else if constexpr (std::is_arithmetic_v<Arg>) {
      if (auto* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
      if (auto* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
      return Arg{};
    } else {
      static_assert(sizeof(Arg) == 0, "a method called by name takes nothing, a number or a text");
    }
  }
  ComponentType& type_;
};

// Every component class that scene data may name. The list is explicit: the game registers
// its classes at start-up, in one place.
class ComponentRegistry {
 public:
  static ComponentRegistry& Get();

  template <class T>
  ComponentType& Register(std::string name) {
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->type = typeid(T);
    type->hooks = Component::HooksOf<T>();
    type->make = [] { return std::make_unique<T>(); };
    Describer<T> d(*type);
    if constexpr (requires { T::Describe(d); }) T::Describe(d);
    return Add(std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;
  const ComponentType* Of(const Component& c) const { return Find(typeid(c)); }

  // Calls the named method on every component of the object that has it; the number called.
  int SendMessage(Object& object, std::string_view method, const MethodArg& arg = {}) const;

  void Reset();

 private:
  ComponentType& Add(std::unique_ptr<ComponentType> type);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> by_name_;
  std::unordered_map<std::type_index, ComponentType*> by_type_;
};

}  // namespace engine
