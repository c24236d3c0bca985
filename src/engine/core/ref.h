#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/tracked.h"

namespace engine {

// A generation-checked handle to an object, a component or any other Tracked thing. It reads
// as empty once its target is gone, and throws EmptyRefError when used empty. T may also be
// an interface that a Tracked class implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Assign(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Assign(other.Get());
  }

  // The target, or null when there is none (any more).
  T* Get() const {
    Tracked* t = Tracked::Resolve(index_, generation_);
    if (!t) return nullptr;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      return static_cast<T*>(t);
    } else {
      return dynamic_cast<T*>(t);
    }
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Same target slot, alive or not.
  bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(const T* p) const { return Get() == p; }
  bool IsSet() const { return index_ != 0; }
  void Reset() { index_ = generation_ = 0; }

 private:
  void Assign(T* target) {
    if (!target) return;
    const Tracked* t;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      t = target;
    } else {
      t = dynamic_cast<const Tracked*>(target);
    }
    if (t) {
      index_ = t->HandleIndex();
      generation_ = t->HandleGeneration();
    }
  }
  T* Checked() const {
    T* p = Get();
    if (!p) throw EmptyRefError(std::string("empty reference to ") + typeid(T).name());
    return p;
  }

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
