#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

// A multicast list of handlers, each an owner and a method, so that it can be compared and
// removed. A handler whose owner is gone is skipped and dropped. Raising walks the list as it
// was when the raise began, so handlers may add and remove handlers (also themselves).
// Handlers run in the order added; one added twice runs twice. Exceptions reach the raiser.
template <class... Args>
class Event {
 public:
  // owner->method(args...), for as long as owner lives.
  template <class O>
  void Add(O* owner, void (O::*method)(Args...)) {
    static_assert(std::is_base_of_v<Tracked, O>, "an event handler's owner must be Tracked");
    handlers_.push_back(Make(owner, method));
  }
  // A free function (no owner).
  void Add(void (*function)(Args...)) { handlers_.push_back(MakeFree(function)); }
  // Any callable; removable only with RemoveOwner, and dies with its owner (may be null).
  void Add(const Tracked* owner, std::function<void(Args...)> call) {
    Handler h;
    h.call = std::move(call);
    SetOwner(h, owner);
    h.anonymous = true;
    handlers_.push_back(std::move(h));
  }

  // Removes the last matching handler, as a multicast delegate does. False when none matched.
  template <class O>
  bool Remove(O* owner, void (O::*method)(Args...)) {
    return RemoveMatching(Make(owner, method));
  }
  bool Remove(void (*function)(Args...)) { return RemoveMatching(MakeFree(function)); }
  void RemoveOwner(const Tracked* owner) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.owned && h.index == owner->HandleIndex(); });
  }
  template <class O>
  bool Contains(O* owner, void (O::*method)(Args...)) const {
    Handler probe = Make(owner, method);
    for (const Handler& h : handlers_)
      if (Same(h, probe)) return true;
    return false;
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  void operator()(Args... args) {
    if (handlers_.empty()) return;
    std::vector<Handler> snapshot = handlers_;
    bool dead = false;
    for (Handler& h : snapshot) {
      if (h.owned && !Tracked::Resolve(h.index, h.generation)) {
        dead = true;
        continue;
      }
      h.call(args...);
    }
    if (dead) {
      std::erase_if(handlers_,
                    [](const Handler& h) { return h.owned && !Tracked::Resolve(h.index, h.generation); });
    }
  }

 private:
  struct Handler {
    std::function<void(Args...)> call;
    std::array<unsigned char, 16> key{};  // the method or function pointer's bytes
    bool owned = false;
    bool anonymous = false;
    uint32_t index = 0, generation = 0;
  };

  static void SetOwner(Handler& h, const Tracked* owner) {
    if (!owner) return;
    h.owned = true;
    h.index = owner->HandleIndex();
    h.generation = owner->HandleGeneration();
  }
  template <class O>
  static Handler Make(O* owner, void (O::*method)(Args...)) {
    static_assert(sizeof(method) <= 16);
    Handler h;
    std::memcpy(h.key.data(), &method, sizeof(method));
    SetOwner(h, owner);
    h.call = [owner, method](Args... a) { (owner->*method)(a...); };
    return h;
  }
  static Handler MakeFree(void (*function)(Args...)) {
    Handler h;
    std::memcpy(h.key.data(), &function, sizeof(function));
    h.call = function;
    return h;
  }
  static bool Same(const Handler& a, const Handler& b) {
    return !a.anonymous && a.owned == b.owned && a.index == b.index && a.generation == b.generation &&
           a.key == b.key;
  }
  bool RemoveMatching(const Handler& probe) {
    for (size_t i = handlers_.size(); i-- > 0;) {
      if (Same(handlers_[i], probe)) {
        handlers_.erase(handlers_.begin() + static_cast<long>(i));
        return true;
      }
    }
    return false;
  }

  std::vector<Handler> handlers_;
};

}  // namespace engine
