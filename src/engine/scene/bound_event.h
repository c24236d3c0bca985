#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_registry.h"

namespace engine {

// Calls set up in scene data: "on click, call Open on the Gate object". Each call goes to every
// component of its target that has the method.
class BoundEvent {
 public:
  struct Call {
    Ref<Object> target;
    std::string method;
    MethodArg arg;
  };

  void Invoke() const;
  void Add(Call call) { calls_.push_back(std::move(call)); }
  const std::vector<Call>& Calls() const { return calls_; }
  bool Empty() const { return calls_.empty(); }

 private:
  friend struct FieldCodec<BoundEvent>;
  std::vector<Call> calls_;
};

// In scene data: a list of {target: "Path/To/Object", method: Name, arg: 1.5}.
template <>
struct FieldCodec<BoundEvent> {
  static void Read(const YAML::Node& n, BoundEvent& v, LoadContext& c);
  static void Copy(const BoundEvent& from, BoundEvent& to, const CloneMap& m);
};

}  // namespace engine
