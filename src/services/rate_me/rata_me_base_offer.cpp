/*
 * Presents the dialogue as a scene offer: showing it subscribes to the close event, and the close
 * completes the offer.
 */
#include "services/rate_me/rata_me_base_offer.h"

#include "framework/utility/target_platform.h"
#include "services/rate_me/rate_me_module.h"

namespace engine::rate_me {

bool RataMeBaseOffer::IsEmpty() const { return !Utils::IsMobilePlatform() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) const {
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, TargetScene()) &&
         IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // Subscribed before the dialogue opens, so that no close is missed.
  RateMeModule::OnCloseDialogue().Add(this, &RataMeBaseOffer::OnCloseDialog);
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current_scene, TargetScene());
  return OfferReply::ShownNoAds;
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  // Removed first, so that a later dialogue opened by other means does not complete this offer
  // again.
  RateMeModule::OnCloseDialogue().Remove(this, &RataMeBaseOffer::OnCloseDialog);
  OnComplete();
}

}  // namespace engine::rate_me
