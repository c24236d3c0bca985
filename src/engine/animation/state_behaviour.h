#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator;

// Code that runs as an animator enters or leaves a state, named in controller data.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// The behaviours that controllers may name; registered at start-up like components.
class StateBehaviours {
 public:
  using Maker = std::function<std::unique_ptr<StateBehaviour>()>;
  static StateBehaviours& Get();
  template <class T>
  void Register(std::string name) {
    makers_[std::move(name)] = [] { return std::make_unique<T>(); };
  }
  // Null for an unknown name.
  std::unique_ptr<StateBehaviour> Make(std::string_view name) const;
  bool Has(std::string_view name) const { return makers_.count(std::string(name)) != 0; }
  void Reset() { makers_.clear(); }

 private:
  std::unordered_map<std::string, Maker> makers_;
};

}  // namespace engine
