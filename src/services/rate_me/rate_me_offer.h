#pragma once
#include <optional>
#include <set>
#include <string>

#include "services/rate_me/rata_me_base_offer.h"

namespace engine::rate_me {

// This game's rate-me offer: on the 5th and the 9th departure from one of the four counted
// locations (counted across launches under "RateMeCounter"), and never after.
class RateMeOffer : public RataMeBaseOffer {
 public:
  static constexpr const char* kCounterKey = "RateMeCounter";

  RateMeOffer();
  std::set<std::string> ScenesList() const override { return rate_me_after_end_; }
  std::optional<std::string> OfferScene() const override;

 protected:
  bool CanBeShown(const std::string& current_scene) const override;

 private:
  std::set<std::string> rate_me_after_end_;
};

}  // namespace engine::rate_me
