#pragma once
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

// Runs body(i) for every i below count on up to `threads` threads; each i runs once.
template <class Body>
void ParallelFor(int count, int threads, const Body& body) {
  if (threads <= 1 || count <= 1) {
    for (int i = 0; i < count; ++i) body(i);
    return;
  }
  std::atomic<int> next = 0;
  std::vector<std::jthread> pool;
  for (int t = 0; t < std::min(threads, count); ++t)
    pool.emplace_back([&] {
      for (int i; (i = next++) < count;) body(i);
    });
}

}  // namespace bake
