#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The shapes a tween can follow from its start (0) to its end (1). In speeds up from rest, Out
// slows down into the end, InOut does both; Elastic and Back overshoot, Bounce rebounds off the end.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress for t in [0, 1]; every ease gives exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// The ease's name as written here ("OutBack"), and back; unknown names give nothing.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
