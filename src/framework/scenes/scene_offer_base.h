#pragma once
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/scene_offer.h"

namespace engine {

// An offer that redirects a scene change to a scene of its own (a dialogue, say) while the
// asked-for target waits as the suspended scene; when its scene has done its work the subclass
// calls OnComplete, which resumes the suspended target. It shows at most once an interval of game
// time, counted from its last completion, and only while the network is reachable.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float kDefaultInterval = 65;  // seconds

  // Never the change to the offer's own scene, nor a reload unless allowed; otherwise OnShow's
  // answer, after the change's target has become the offer's scene.
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool IsValid() const override { return true; }
  // Without scenes to show on, or with an offer scene outside the build.
  bool IsEmpty() const override;

  // The offer's scene has done its work: the interval starts again and the change goes on.
  virtual void OnComplete();

  // The running change's target, else the active scene.
  static std::string TargetScene();
  double LastShowTime() const { return last_show_time_; }

 protected:
  virtual bool CanBeShown(const std::string& current_scene) const;
  virtual float Interval(const std::string& current_scene) const;
  virtual OfferReply OnShow(const std::string& current_scene);
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

  bool IsDelayShowPassed(const std::string& current_scene) const;
  bool IsInvalidOfferScene(const std::optional<std::string>& scene_name) const;
  static bool IsInvalidScenesList(const std::set<std::string>& scenes_list) { return scenes_list.empty(); }
  bool SceneExistInBuild(const std::string& scene_name) const;

  bool allow_on_same_scene_ = false;

 private:
  // Seconds of game time; the lowest value lets the first qualifying change show the offer.
  double last_show_time_ = std::numeric_limits<float>::lowest();
};

}  // namespace engine
