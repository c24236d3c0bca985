#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

// A multicast list of handlers, each an owner and a method, so that it can be compared and
// removed. A handler whose owner is gone is skipped and dropped. A raise calls the handlers that
// were there when it began, less those removed meanwhile, so handlers may add and remove
// handlers (also themselves). Handlers run in the order added; one added twice runs twice.
// Exceptions reach the raiser.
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
    auto h = std::make_shared<Handler>();
    h->call = std::move(call);
    SetOwner(*h, owner);
    h->anonymous = true;
    handlers_.push_back(std::move(h));
  }

  // Removes the last matching handler, as a multicast delegate does. False when none matched.
  template <class O>
  bool Remove(O* owner, void (O::*method)(Args...)) {
    return RemoveMatching(*Make(owner, method));
  }
  bool Remove(void (*function)(Args...)) { return RemoveMatching(*MakeFree(function)); }
  void RemoveOwner(const Tracked* owner) {
    for (auto& h : handlers_)
      if (h->owned && h->index == owner->HandleIndex()) Drop(*h);
    Sweep();
  }
  template <class O>
  bool Contains(O* owner, void (O::*method)(Args...)) const {
    auto probe = Make(owner, method);
    for (const auto& h : handlers_)
      if (!h->removed && Same(*h, *probe)) return true;
    return false;
  }
  void Clear() {
    for (auto& h : handlers_) Drop(*h);
    Sweep();
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const {
    size_t n = 0;
    for (const auto& h : handlers_) n += !h->removed;
    return n;
  }

  void operator()(Args... args) {
    if (handlers_.empty()) return;
    struct Depth {
      Event& e;
      explicit Depth(Event& ev) : e(ev) { ++e.raising_; }
      ~Depth() {
        --e.raising_;
        e.Sweep();
      }
    } depth(*this);
    // Added during the raise means after its end: only the first `count` are this raise's.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Handler> h = handlers_[i];  // kept alive even if the list changes under it
      if (h->removed) continue;
      if (h->owned && !Tracked::Resolve(h->index, h->generation)) {
        Drop(*h);
        continue;
      }
      h->call(args...);
    }
  }

 private:
  struct Handler {
    std::function<void(Args...)> call;
    std::array<unsigned char, 16> key{};  // the method or function pointer's bytes
    bool owned = false;
    bool anonymous = false;
    bool removed = false;
    uint32_t index = 0, generation = 0;
  };

  static void SetOwner(Handler& h, const Tracked* owner) {
    if (!owner) return;
    h.owned = true;
    h.index = owner->HandleIndex();
    h.generation = owner->HandleGeneration();
  }
  template <class O>
  static std::shared_ptr<Handler> Make(O* owner, void (O::*method)(Args...)) {
    static_assert(sizeof(method) <= 16);
    auto h = std::make_shared<Handler>();
    std::memcpy(h->key.data(), &method, sizeof(method));
    SetOwner(*h, owner);
    h->call = [owner, method](Args... a) { (owner->*method)(a...); };
    return h;
  }
  static std::shared_ptr<Handler> MakeFree(void (*function)(Args...)) {
    auto h = std::make_shared<Handler>();
    std::memcpy(h->key.data(), &function, sizeof(function));
    h->call = function;
    return h;
  }
  static bool Same(const Handler& a, const Handler& b) {
    return !a.anonymous && a.owned == b.owned && a.index == b.index && a.generation == b.generation &&
           a.key == b.key;
  }
  void Drop(Handler& h) {
    h.removed = true;
    dirty_ = true;
  }
  // Removed handlers leave the list only when no raise walks it.
  void Sweep() {
    if (raising_ > 0 || !dirty_) return;
    std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return h->removed; });
    dirty_ = false;
  }
  bool RemoveMatching(const Handler& probe) {
    for (size_t i = handlers_.size(); i-- > 0;) {
      if (!handlers_[i]->removed && Same(*handlers_[i], probe)) {
        Drop(*handlers_[i]);
        Sweep();
        return true;
      }
    }
    return false;
  }

  std::vector<std::shared_ptr<Handler>> handlers_;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
