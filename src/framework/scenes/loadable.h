#pragma once
#include <string>

#include "engine/tasks/task.h"

namespace engine {

// A resource that a scene change waits for before it loads its target.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  // Names the resource (a path, an address, a number as text); used to remove it.
  virtual std::string Identifier() const = 0;
  // Done resources are never queued and are skipped.
  virtual bool IsDone() const = 0;
  virtual float Progress() const = 0;  // 0 to 1
  // Loaded and total size as text; empty when unknown.
  virtual std::string GetProgressBytesString() const { return {}; }
  // The loading routine that a change runs.
  virtual Task Load() = 0;
  // Ends the resource; it then counts as done.
  virtual void Dispose() = 0;
};

}  // namespace engine
