#pragma once
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace engine::Utils {

// A uniform shuffle in place, from the end, with the run's random generator.
template <class T>
void ShuffleThis(std::vector<T>& list) {
  if (list.size() < 2) return;
  for (int n = static_cast<int>(list.size()); n >= 1; --n) {
    const int j = Random::Range(0, n);
    std::swap(list[n - 1], list[j]);
  }
}

}  // namespace engine::Utils
