#pragma once
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <list>
#include <type_traits>

#include "engine/core/tracked.h"
#include "framework/core/catched_exception.h"

namespace engine {

// An event between subsystems that no subscriber can break: handlers (an owner and a method,
// or a free function) run in subscription order, each at most once in the list, and one that
// throws is logged and dropped. A handler whose owner is gone is dropped without a word.
template <class... Args>
class SafeEvent {
 public:
  // A null owner or method changes nothing; an equal handler already subscribed stays alone.
  template <class O>
  void Add(O* owner, void (O::*method)(Args...)) {
    static_assert(std::is_base_of_v<Tracked, O>, "a safe event handler's owner must be Tracked");
    if (owner && method && !Find(Make(owner, method))) handlers_.push_back(Make(owner, method));
  }
  void Add(void (*function)(Args...)) {
    if (function && !Find(MakeFree(function))) handlers_.push_back(MakeFree(function));
  }
  // Removes the equal handler, when there is one.
  template <class O>
  void Remove(O* owner, void (O::*method)(Args...)) {
    if (owner && method) Drop(Make(owner, method));
  }
  void Remove(void (*function)(Args...)) {
    if (function) Drop(MakeFree(function));
  }
  template <class O>
  bool Contains(O* owner, void (O::*method)(Args...)) const {
    return owner && method && Find(Make(owner, method));
  }

  // True when at least one handler is subscribed.
  explicit operator bool() const { return Count() > 0; }
  int Count() const {
    int n = 0;
    for (const Handler& h : handlers_) n += h.Live() ? 1 : 0;
    return n;
  }
  void Clear() {
    for (Handler& h : handlers_) h.call = nullptr;
    Sweep();
  }

  // Calls the live list: the handler after each one is noted before it is called, so a handler
  // may unsubscribe itself or any other; one subscribed meanwhile runs in this pass unless the
  // pass had already reached the last handler.
  void Invoke(Args... args) {
    ++depth_;
    for (auto it = handlers_.begin(); it != handlers_.end();) {
      auto next = std::next(it);
      if (it->Live()) {
        try {
          it->call(args...);
        } catch (...) {
          Utils::LogException(std::current_exception(), "SafeEvent");
          it->call = nullptr;
        }
      }
      it = next;
    }
    --depth_;
    Sweep();
  }
  // Calls every handler once and unsubscribes them all; handlers subscribed meanwhile are kept
  // for the next call.
  void InvokeAndClear(Args... args) {
    if (handlers_.empty()) return;
    std::list<Handler> detached = handlers_;  // a copy: an outer pass may still walk the list
    Clear();
    for (Handler& h : detached) {
      if (!h.Live()) continue;
      try {
        h.call(args...);
      } catch (...) {
        Utils::LogException(std::current_exception(), "SafeEvent");
      }
    }
  }

 private:
  struct Handler {
    std::function<void(Args...)> call;  // empty once removed
    std::array<unsigned char, 16> key{};
    bool owned = false;
    uint32_t index = 0, generation = 0;

    bool Live() const { return call && (!owned || Tracked::Resolve(index, generation)); }
    bool Same(const Handler& o) const {
      return owned == o.owned && index == o.index && generation == o.generation && key == o.key;
    }
  };

  template <class O>
  static Handler Make(O* owner, void (O::*method)(Args...)) {
    static_assert(sizeof(method) <= 16);
    Handler h;
    std::memcpy(h.key.data(), &method, sizeof(method));
    h.owned = true;
    h.index = owner->HandleIndex();
    h.generation = owner->HandleGeneration();
    h.call = [owner, method](Args... a) { (owner->*method)(a...); };
    return h;
  }
  static Handler MakeFree(void (*function)(Args...)) {
    Handler h;
    std::memcpy(h.key.data(), &function, sizeof(function));
    h.call = function;
    return h;
  }
  bool Find(const Handler& probe) const {
    for (const Handler& h : handlers_)
      if (h.Live() && h.Same(probe)) return true;
    return false;
  }
  void Drop(const Handler& probe) {
    for (Handler& h : handlers_) {
      if (h.Live() && h.Same(probe)) {
        h.call = nullptr;
        break;
      }
    }
    Sweep();
  }
  // Removed entries leave the list only while no pass walks it, so a noted next handler
  // always stays a valid place to go on from.
  void Sweep() {
    if (depth_ == 0) handlers_.remove_if([](const Handler& h) { return !h.Live(); });
  }

  std::list<Handler> handlers_;
  int depth_ = 0;
};

}  // namespace engine
