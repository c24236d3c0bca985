#pragma once
#include <deque>
#include <vector>

#include "platform/input.h"

namespace platform {

// Input that a script pushes: each Poll hands over everything pushed since the last one.
class SimulatedInput : public Input {
 public:
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  void Poll(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
  }
  // In units of g, device axes.
  void SetAcceleration(float x, float y, float z) {
    acceleration_[0] = x, acceleration_[1] = y, acceleration_[2] = z;
  }
  void Acceleration(float& x, float& y, float& z) const override {
    x = acceleration_[0], y = acceleration_[1], z = acceleration_[2];
  }
  bool TextInputActive() const { return text_input_; }
  void StartTextInput() override { text_input_ = true; }
  void StopTextInput() override { text_input_ = false; }

 private:
  std::deque<InputEvent> queue_;
  float acceleration_[3] = {0, 0, -1};
  bool text_input_ = false;
};

}  // namespace platform
