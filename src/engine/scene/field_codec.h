/*
 * Converts scene data to component fields, with one FieldCodec specialisation chosen at compile
 * time by the field's type. Read reports bad input through LoadContext::Fail instead of throwing,
 * and Copy carries a value from a template to its copy. Lists hand each element to the element's
 * own codec, and references wait in a fixup until the objects exist.
 */
#pragma once
#include <yaml-cpp/yaml.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"

namespace engine {

// How one kind of field is read from scene data and copied into a template's copy.
// Specialise for a new kind; enums give their names through EnumNames.
template <class F, class = void>
struct FieldCodec;

// Declared without a body, so reading an enum field compiles only once its enum has a
// specialisation.
template <class E>
struct EnumNames;  // static constexpr std::pair<const char*, E> kNames[] = {...};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_arithmetic_v<F> || std::is_same_v<F, std::string>>> {
  static void Read(const YAML::Node& n, F& v, LoadContext& c) {
    try {
      // A failed conversion throws before the assignment, so the field keeps the value it had.
      v = n.as<F>();
    } catch (const YAML::Exception&) {
      // bool is arithmetic too, so it has to be tested first to get its own message.
      c.Fail(n, std::is_same_v<F, bool>   ? "expected true or false"
                : std::is_arithmetic_v<F> ? "expected a number"
                                          : "expected a text");
    }
  }
  static void Copy(const F& from, F& to, const CloneMap&) { to = from; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const YAML::Node& n, E& v, LoadContext& c) {
    std::string text = n.IsScalar() ? n.Scalar() : "";
    // Names are tried first; text that matches none may still be an integer, so 2 selects the
    // enumerator whose value is 2.
    for (auto& [name, value] : EnumNames<E>::kNames)
      if (text == name) {
        v = value;
        return;
      }
    try {
      v = static_cast<E>(n.as<int>());
    } catch (const YAML::Exception&) {
      c.Fail(n, "unknown value '" + text + "'");
    }
  }
  static void Copy(const E& from, E& to, const CloneMap&) { to = from; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const YAML::Node& n, V& v, LoadContext& c) {
    try {
      if (n.IsScalar()) {
        // One number fills all components: 2 read into a vec3 gives (2, 2, 2).
        v = V(n.as<float>());
        return;
      }
      if (!n.IsSequence() || n.size() != N) return c.Fail(n, "expected " + std::to_string(N) + " numbers");
      for (int i = 0; i < N; ++i) v[i] = n[i].as<float>();
    } catch (const YAML::Exception&) {
      c.Fail(n, "expected numbers");
    }
  }
  static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<glm::quat> {
  static void Read(const YAML::Node& n, glm::quat& q, LoadContext& c);  // Euler degrees [x, y, z]
  static void Copy(const glm::quat& from, glm::quat& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<Color> {
  static void Read(const YAML::Node& n, Color& v, LoadContext& c);  // "#RRGGBB[AA]" or [r, g, b, a]
  static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class F>
struct FieldCodec<std::vector<F>> {
  static void Read(const YAML::Node& n, std::vector<F>& v, LoadContext& c) {
    if (!n.IsSequence()) return c.Fail(n, "expected a list");
    // The list replaces what the field held before; it does not append to it.
    v.clear();
    v.reserve(n.size());  // stable addresses for the fixups of references
    for (const auto& item : n) {
      // The element is made in place and read there, so a deferred codec can refer to its final
      // address. One that fails to read stays in the list, which keeps the positions equal to
      // those in the data.
      v.emplace_back();
      FieldCodec<F>::Read(item, v.back(), c);
    }
  }
  static void Copy(const std::vector<F>& from, std::vector<F>& to, const CloneMap& m) {
    to.resize(from.size());
    // Copied one by one rather than as a whole vector, so that references inside the elements go
    // through the clone map.
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<F>::Copy(from[i], to[i], m);
  }
};

// References are paths from the scene's roots; a component reference takes the first
// component of its type on that object.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const YAML::Node& n, Ref<T>& v, LoadContext& c) {
    // An explicit null clears the reference at once and needs no fixup.
    if (n.IsNull()) return v.Reset();
    if (!n.IsScalar()) return c.Fail(n, "expected the path of an object");
    std::string path = n.Scalar();
    // The path and node are captured by value because they end with this call. The field and the
    // context are captured by reference, so both must stay in place until RunFixups has run.
    c.Later([&v, &c, path, n] {
      Object* o = c.Resolve(path);
      if (!o) return c.Fail(n, "no object '" + path + "'");
      if constexpr (std::is_same_v<T, Object>) {
        v = o;
      } else {
        T* t = o->GetComponent<T>();
        if (!t) return c.Fail(n, "'" + path + "' has no component of the wanted kind");
        v = t;
      }
    });
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& m) { to = Ref<T>(m.Map(from.Get())); }
};

}  // namespace engine
