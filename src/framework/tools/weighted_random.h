#pragma once
#include <vector>

namespace engine {

// A random index chosen with the probability of its weight, through cumulative lookups. Weights
// whose total is 0 give lookups that are not numbers.
class WeightedRandom {
 public:
  // The running sums of the weights over their total; the last is 1 up to rounding.
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  // -1 for no weights.
  static int RandomW(const std::vector<float>& weights);
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
  // The index of the first lookup not below the needle, never past the last one.
  static int binary_search(float needle, const std::vector<float>& lookups);
};

}  // namespace engine
