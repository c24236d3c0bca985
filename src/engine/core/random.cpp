/*
 * Draws every number from one 64-bit state that Next advances, so the same seed and order of calls
 * repeat the same results.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t state = 0x9E3779B97F4A7C15ull;
}

void Random::Seed(uint64_t seed) { state = seed ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: small, fast, and good enough for play.
uint64_t Random::Next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened first because hi - lo can overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return lo + static_cast<int>(Next() % span);
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
