#pragma once
#include <string>
#include <vector>

namespace platform {

// What the simulated world answers for the services that the game consults beyond the device:
// how each advert shown ends, in order, and the access code a tester types at the grown-ups' gate.
struct TesterWorld {
  enum class AdOutcome { Watched, Skipped, Failed, Unavailable };
  std::vector<AdOutcome> ad_outcomes;  // once used up, adverts are unavailable
  std::string access_code;
};

}  // namespace platform
