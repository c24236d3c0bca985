/*
 * Implements the common part of a redirecting offer. TryShow runs the checks from cheap
 * comparisons to interval, network and scene list, calls the subclass's OnShow, and then points
 * the running change at the offer's scene. Later OnComplete restarts the interval and lets
 * SceneLoaderBase carry on with the suspended target.
 */
#include "framework/scenes/scene_offer_base.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loading.h"
#include "framework/core/type_name.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/platform.h"

namespace engine {

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string offer_scene = OfferScene().value_or("");
  if (target_scene == offer_scene) {
    Log::Error(fmt::format(
        "You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
        offer_scene));
    return OfferReply::Skipped;
  }
  if (!allow_on_same_scene_ && current_scene == target_scene) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;
  // Called before the target is replaced, so TargetScene() inside OnShow still names the scene
  // that was asked for.
  const OfferReply reply = OnShow(current_scene);
  // Also when OnShow skipped: lower offers are then asked about the offer's scene.
  SceneLoaderBase::SetTargetScene(offer_scene);
  return reply;
}

bool SceneOfferBase::IsEmpty() const {
  if (IsInvalidScenesList(ScenesList())) return true;
  return IsInvalidOfferScene(OfferScene());
}

void SceneOfferBase::OnComplete() {
  // Stamped before the change goes on, so offer checks made by the resumed change already see the
  // new interval.
  last_show_time_ = Time::Now();
  SceneLoaderBase::CompleteOffer(*this);
  OnClose();
}

std::string SceneOfferBase::TargetScene() { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::CanBeShown(const std::string& current_scene) const {
  // HasPlatform comes first, so GetPlatform is not called when there is none.
  const bool reachable =
      Application::HasPlatform() &&
      Application::GetPlatform().GetDevice().NetworkReachability() != platform::Reachability::NotReachable;
  return reachable && ScenesList().contains(current_scene);
}

float SceneOfferBase::Interval(const std::string&) const { return kDefaultInterval; }

OfferReply SceneOfferBase::OnShow(const std::string&) { return OfferReply::ShownNoAds; }

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  // Strictly greater: completed at 100 s with the default 65 s, the offer can show again only
  // after 165 s.
  return Time::Now() > last_show_time_ + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::optional<std::string>& scene_name) const {
  // These names are rejected before SceneExistInBuild, so an offer without a scene is dropped
  // without logging an error.
  if (!scene_name || scene_name->empty() || *scene_name == SceneLoaderBase::kNoneScene) return true;
  return !SceneExistInBuild(*scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) const {
  if (SceneLoading::Get().BuildIndex(scene_name) >= 0) return true;
  const std::string type = FullTypeName(typeid(*this));
  const size_t colon = type.rfind(':');
  const std::string class_name = colon == std::string::npos ? type : type.substr(colon + 1);
  Log::Error(fmt::format("{}: scene {} in build not found and offer logic is disabled.", class_name,
                         OfferScene().value_or("")));
  return false;
}

}  // namespace engine
