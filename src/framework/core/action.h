#pragma once
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/tracked.h"

namespace engine {

// A call without arguments that can be compared: two actions are equal when they call the same
// method on the same owner, or the same free function. One made from any other callable equals
// nothing but its own copies. An action whose owner is gone does nothing.
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  Action(void (*function)()) {
    if (!function) return;
    std::memcpy(key_.data(), &function, sizeof(function));
    call_ = function;
    kind_ = Kind::Free;
  }
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<void, F&> &&
                                              !std::is_same_v<std::decay_t<F>, void (*)()> &&
                                              !std::is_same_v<std::decay_t<F>, Action>>>
  Action(F callable) : call_(std::move(callable)), kind_(Kind::Anonymous), serial_(++NextSerial()) {
    if (!call_) kind_ = Kind::None;
  }
  template <class O>
  static Action Of(O* owner, void (O::*method)()) {
    static_assert(std::is_base_of_v<Tracked, O>, "an action's owner must be Tracked");
    static_assert(sizeof(method) <= 16);
    Action a;
    if (!owner || !method) return a;
    std::memcpy(a.key_.data(), &method, sizeof(method));
    a.index_ = owner->HandleIndex();
    a.generation_ = owner->HandleGeneration();
    a.call_ = [owner, method] { (owner->*method)(); };
    a.kind_ = Kind::Method;
    return a;
  }

  explicit operator bool() const { return kind_ != Kind::None; }
  bool operator==(const Action& o) const {
    if (kind_ != o.kind_ || kind_ == Kind::None) return false;
    if (kind_ == Kind::Anonymous) return serial_ == o.serial_;
    return key_ == o.key_ && index_ == o.index_ && generation_ == o.generation_;
  }
  void operator()() const {
    if (kind_ == Kind::None) return;
    if (kind_ == Kind::Method && !Tracked::Resolve(index_, generation_)) return;
    call_();
  }

 private:
  enum class Kind { None, Free, Method, Anonymous };
  static std::atomic<uint64_t>& NextSerial() {  // actions are made on any thread
    static std::atomic<uint64_t> serial{0};
    return serial;
  }

  std::function<void()> call_;
  std::array<unsigned char, 16> key_{};
  Kind kind_ = Kind::None;
  uint32_t index_ = 0, generation_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace engine
