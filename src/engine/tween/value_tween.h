#pragma once
#include <functional>
#include <optional>

#include "engine/tween/tween.h"

namespace engine {

// A tween of a value read and written through a getter and a setter: a float or a glm vector.
// It reads the start when it starts, unless given a from-value; a relative end is added to it.
template <class T>
class ValueTween : public Tween {
 public:
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
      : Tween(duration, kDefaultEase), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // The end is an offset from the start.
  ValueTween& SetRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  // Starts from this value instead of the current one.
  ValueTween& From(T from) {
    from_ = from;
    return *this;
  }
  T StartValue() const { return start_; }
  T EndValue() const { return target_end_; }

 protected:
  void Begin() override {
    start_ = from_ ? *from_ : get_();
    target_end_ = relative_ ? start_ + end_ : end_;
  }
  // Weighted this way, a fraction of exactly 1 gives exactly the end.
  void Apply(float f) override { set_(start_ * (1 - f) + target_end_ * f); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_;
  T start_{}, target_end_{};
  std::optional<T> from_;
  bool relative_ = false;
};

}  // namespace engine
