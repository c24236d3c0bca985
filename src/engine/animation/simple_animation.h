#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animatable_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/relative_starts.h"
#include "engine/animation/rest_places.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

enum class PlayMode { Once, Loop, PingPong };

template <>
struct EnumNames<PlayMode> {
  static constexpr std::pair<const char*, PlayMode> kNames[] = {
      {"Once", PlayMode::Once}, {"Loop", PlayMode::Loop}, {"PingPong", PlayMode::PingPong}};
};

// Plays one clip at a time on its object, without a state machine: once (held at the end),
// looping, or back and forth. Events fire on forward passes.
class Animation : public Component, public Animated {
 public:
  std::string clip;  // a clip resource, played at start when set
  PlayMode mode = PlayMode::Once;
  bool autoplay = true;  // false: the clip waits for a script's Play(clip, mode)

  void Play(std::shared_ptr<const AnimationClip> clip, PlayMode mode);
  // By resource path; false when the clip cannot be had.
  bool Play(std::string_view path, PlayMode mode);
  void Stop() { playing_.reset(); }
  bool IsPlaying() const { return playing_ != nullptr; }
  float Time() const { return time_; }  // seconds into the current pass
  // Moves the playing clip to this many seconds into its first pass (within its length) at once,
  // without firing the events on the way; the next step goes on from there.
  void StartAt(double seconds);

  void Step(float scaled_delta, float unscaled_delta) override;
  void OnStart() override;
  void OnEnable() override { AnimationSystem::Get().Add(this); }
  void OnDisable() override { AnimationSystem::Get().Remove(this); }
  ~Animation() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("clip", &Animation::clip);
    d.Field("mode", &Animation::mode);
    d.Field("autoplay", &Animation::autoplay);
    d.Method("Stop", &Animation::Stop);
  }

 private:
  void Fire(double from, double to, bool include_from);
  void Write();
  // Where each curve of the playing clip writes, found by path once and kept while the clip is
  // the same and the trees of objects keep their shape; an unfound one is looked for each time.
  struct Binding {
    Object* target = nullptr;
    const AnimatableProperties::Property* property = nullptr;
    size_t segment = 0;  // where the curve's last time fell among its keys
    int rest = -1;       // where its rest place is kept
  };
  Binding& Bind(size_t curve);

  std::shared_ptr<const AnimationClip> playing_;
  RestPlaces rest_places_;
  RelativeStarts starts_;
  double elapsed_ = 0;  // seconds since Play
  float time_ = 0;
  bool start_fired_ = false;
  std::vector<Binding> bindings_;
  const AnimationClip* bound_clip_ = nullptr;
  uint64_t bindings_version_ = 0;
};

}  // namespace engine
