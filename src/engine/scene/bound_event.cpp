/*
 * Fires calls that scene data binds to objects by name, and reads and clones those bindings. Read
 * stores the method and argument at once but leaves the target to a fixup, since the object may
 * not exist yet. Invoke then finds the method through the component registry.
 */
#include "engine/scene/bound_event.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

void BoundEvent::Invoke() const {
  auto calls = calls_;  // a call may change this event
  for (const Call& call : calls) {
    Object* target = call.target.Get();
    // A call whose target reads as null is skipped without an error.
    if (!target) continue;
    if (ComponentRegistry::Get().SendMessage(*target, call.method, call.arg) == 0)
      Log::Error(fmt::format("No component of \"{}\" has a method {}", target->Path(), call.method));
  }
}

void FieldCodec<BoundEvent>::Read(const YAML::Node& n, BoundEvent& v, LoadContext& c) {
  if (!n.IsSequence()) return c.Fail(n, "expected a list of calls");
  v.calls_.clear();
  // The fixups below keep references to the elements, so the vector must not reallocate while it
  // fills.
  v.calls_.reserve(n.size());
  for (const auto& item : n) {
    if (!item.IsMap() || !item["target"] || !item["method"]) {
      c.Fail(item, "a call needs a target and a method");
      continue;
    }
    v.calls_.emplace_back();
    BoundEvent::Call& call = v.calls_.back();
    call.method = item["method"].as<std::string>();
    if (auto arg = item["arg"]) {
      // A number is tried first: 1.5 becomes a float, while a word such as Gate fails to convert
      // and is kept as text.
      try {
        call.arg = arg.as<float>();
      } catch (const YAML::Exception&) {
        call.arg = arg.as<std::string>();
      }
    }
    std::string path = item["target"].as<std::string>();
    c.Later([&call, &c, path, item] {
      Object* o = c.Resolve(path);
      if (!o) return c.Fail(item, "no object '" + path + "'");
      call.target = o;
      bool found = false;
      for (size_t i = 0; i < o->ComponentCount(); ++i)
        if (auto* type = ComponentRegistry::Get().Of(*o->ComponentAt(i));
            type && type->FindMethod(call.method))
          found = true;
      if (!found) c.Fail(item, fmt::format("no component of '{}' has a method {}", path, call.method));
    });
  }
}

void FieldCodec<BoundEvent>::Copy(const BoundEvent& from, BoundEvent& to, const CloneMap& m) {
  to.calls_ = from.calls_;
  // A target inside the cloned tree becomes its copy; one outside it stays the same object.
  for (auto& call : to.calls_) call.target = Ref<Object>(m.Map(call.target.Get()));
}

}  // namespace engine
