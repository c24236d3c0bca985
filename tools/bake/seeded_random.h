#pragma once
#include <cstdint>

namespace bake {

// A small generator of its own seed (SplitMix64), so a scatter lands the same on every machine.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [-1, 1].
  float Signed() { return float(Next() >> 40) / float(1 << 23) - 1.0f; }

 private:
  std::uint64_t state_;
};

}  // namespace bake
