#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/object.h"

namespace engine {

// The floats that clips may animate, by name: the transform's axes ("position.x", "euler.y",
// "scale.z"), "active", and what components register ("SceneLook.lamp_intensity").
class AnimatableProperties {
 public:
  struct Property {
    // None when the object lacks what the property lives on.
    std::function<std::optional<float>(Object&)> get;
    std::function<void(Object&, float)> set;
  };

  static AnimatableProperties& Get();

  void Register(std::string name, Property property);
  // A float reached through the first component of type T on the object.
  template <class T>
  void Register(std::string name, std::function<float&(T&)> field) {
    Register(std::move(name), Property{[field](Object& o) -> std::optional<float> {
                                         if (T* t = o.GetComponent<T>()) return field(*t);
                                         return std::nullopt;
                                       },
                                       [field](Object& o, float v) {
                                         if (T* t = o.GetComponent<T>()) field(*t) = v;
                                       }});
  }
  template <class T>
  void Register(std::string name, float T::*member) {
    Register<T>(std::move(name), std::function<float&(T&)>([member](T& t) -> float& { return t.*member; }));
  }

  const Property* Find(std::string_view name) const;
  // Forgets what components registered; the transform's and "active" stay.
  void Reset();

 private:
  AnimatableProperties();
  std::unordered_map<std::string, Property> properties_;
};

}  // namespace engine
