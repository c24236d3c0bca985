#pragma once
#include <cstdint>

namespace engine {

// The run's one source of randomness, seeded from the platform so that a seed repeats a run.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t Next();
  // Whole number in [lo, hi): the upper bound is excluded; lo when the range is empty.
  static int Range(int lo, int hi);
  // Number in [lo, hi], both ends included.
  static float Range(float lo, float hi);
  static float Value();  // [0, 1]
};

}  // namespace engine
