#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Object;

// A set of root objects that load and unload together. Objects in a scene that is not live
// (still loading, or a store of templates) exist but get no hooks.
class Scene : public Tracked {
 public:
  Scene(std::string name, int build_index, bool live)
      : name_(std::move(name)), build_index_(build_index), live_(live) {}
  ~Scene() override;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return build_index_; }
  bool IsLive() const { return live_; }
  bool IsLoaded() const { return loaded_; }
  size_t RootCount() const { return roots_.size(); }
  Object* Root(size_t i) const { return roots_[i].get(); }
  // The first root with this name, or null.
  Object* FindRoot(std::string_view name) const;

 private:
  friend class World;
  friend class Object;
  std::string name_;
  int build_index_;
  bool live_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
