/*
 * Compares float vectors component by component for tests and prints both of them when they differ
 * too much.
 */
#pragma once
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

namespace engine {

template <glm::length_t N>
std::string Describe(const glm::vec<N, float>& v) {
  std::ostringstream out;
  out << "(";
  for (glm::length_t i = 0; i < N; ++i) out << (i > 0 ? ", " : "") << v[i];
  out << ")";
  return out.str();
}

// Passes when every component of the two vectors differs by at most `tolerance`.
template <glm::length_t N>
::testing::AssertionResult VectorNear(const glm::vec<N, float>& actual, const glm::vec<N, float>& expected,
                                      float tolerance) {
  for (glm::length_t i = 0; i < N; ++i) {
    // The negated <= also rejects NaN: a comparison with NaN is false, so such a component fails,
    // where a plain > test would let it pass.
    if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
      return ::testing::AssertionFailure()
             << Describe(actual) << " is not within " << tolerance << " of " << Describe(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine
