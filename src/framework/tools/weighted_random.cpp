/*
 * Normalises the weights into running sums and binary-searches them with a random value, so an
 * index is hit in proportion to its share of the total.
 */
#include "framework/tools/weighted_random.h"

#include <algorithm>

#include "engine/core/random.h"

namespace engine {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w;
  std::vector<float> lookups(weights.size());
  for (size_t i = 0; i < weights.size(); ++i) lookups[i] = weights[i] / total + (i > 0 ? lookups[i - 1] : 0);
  return lookups;
}

int WeightedRandom::RandomW(const std::vector<float>& weights) {
  return PrecalculatedRandomW(CalcLookups(weights));
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  return binary_search(Random::Value(), lookups);
}

int WeightedRandom::binary_search(float needle, const std::vector<float>& lookups) {
  const int count = static_cast<int>(lookups.size());
  if (count < 2) return 0;
  int lo = 0, hi = count - 1, mid = 0;
  while (lo < hi) {
    mid = (lo + hi) / 2;
    if (lookups[mid] < needle) {
      lo = mid + 1;
    } else if (lookups[mid] > needle) {
      hi = mid - 1;
    } else {
      return mid;
    }
  }
  // The bounds either meet on an entry not yet compared, or cross when lookups[mid] was above the
  // needle with mid at lo, which makes mid the answer. Weights 1 and 3 give lookups 0.25 and 1:
  // needle 0.5 ends at index 1, needle 0.1 crosses and ends at 0.
  const int found = lo == hi ? (lookups[lo] < needle ? lo + 1 : lo) : mid;
  // A needle of 1 above a last lookup rounded just below it would land past the end.
  return std::min(found, count - 1);
}

}  // namespace engine
