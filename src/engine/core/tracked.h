#pragma once
#include <cstdint>
#include <stdexcept>

namespace engine {

// A thing that handles can point at: it takes a slot in one process-wide table on creation
// and frees it on destruction, bumping the slot's generation so that older handles read empty.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&);             // a copy is a new thing with a slot of its own
  Tracked& operator=(const Tracked&);  // keeps its own slot
  virtual ~Tracked();

  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }

  // The live thing behind a handle, or null.
  static Tracked* Resolve(uint32_t index, uint32_t generation);

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Thrown when an empty handle is used: never undefined behaviour.
class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
