#pragma once
#include <string>

#include "engine/core/tracked.h"
#include "framework/scenes/scene_offer_base.h"

namespace engine::rate_me {

// Redirects a scene change to the rate-me dialogue's own scene, forced, and resumes the asked-for
// scene when the dialogue closes; only on the phones and while ratings are still wanted.
class RataMeBaseOffer : public SceneOfferBase, public Tracked {
 public:
  static constexpr int32_t kPriority = 50;  // below the sleepless screen, above waiting resources

  int32_t Priority() const override { return kPriority; }
  bool IsEmpty() const override;

 protected:
  bool CanBeShown(const std::string& current_scene) const override;
  OfferReply OnShow(const std::string& current_scene) override;
  virtual bool ExtraConditions(const std::string&, const std::string&) const { return true; }
  virtual void OnShowDialog(const std::string&, const std::string&) {}
  virtual bool IsCanBeShown(const std::string&) const { return true; }

 private:
  void OnCloseDialog(bool positive);
};

}  // namespace engine::rate_me
