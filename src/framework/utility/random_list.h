#pragma once
#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/utility/list_shuffle.h"

namespace engine {

// Hands out the items of a list in shuffled cyclic order: each cycle gives every item once.
// A change of the count by one keeps the order; by two or more, the next Get shuffles anew.
template <class T>
class RandomList {
 public:
  RandomList() = default;
  explicit RandomList(std::vector<T> items) : items_(std::move(items)) {}

  void Add(T item) { items_.push_back(std::move(item)); }
  std::vector<T>& Items() { return items_; }
  size_t Count() const { return items_.size(); }

  // The next item, or T{} when the list is empty.
  T Get() {
    if (items_.empty()) return T{};
    const int count = static_cast<int>(items_.size());
    if (std::abs(last_shuffled_ - count) > 1) {
      Utils::ShuffleThis(items_);
      last_shuffled_ = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return items_[index_];
  }
  void ForceShuffle() { last_shuffled_ = kForce; }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  static constexpr int kForce = -3;
  std::vector<T> items_;
  int last_shuffled_ = kForce;
  int index_ = 0;
};

}  // namespace engine
