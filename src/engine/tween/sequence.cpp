#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

Sequence& Sequence::Insert(float at, std::unique_ptr<Tween> part) {
  if (!part) return *this;
  at = std::max(at, 0.0f);
  part->SetAutoKill(false);
  // A part looping forever would never let the sequence end; it runs once here.
  if (part->Loops() < 0) part->SetLoops(1);
  SetDuration(std::max(Duration(), at + part->TotalTime()));
  last_at_ = at;
  auto place =
      std::upper_bound(parts_.begin(), parts_.end(), at, [](float t, const Part& p) { return t < p.at; });
  parts_.insert(place, Part{at, std::move(part)});
  return *this;
}

Sequence& Sequence::Append(std::unique_ptr<Tween> part) { return Insert(Duration(), std::move(part)); }

Sequence& Sequence::Join(std::unique_ptr<Tween> part) { return Insert(last_at_, std::move(part)); }

Sequence& Sequence::Append(Tween& running) { return Append(Tweens::Get().Detach(running)); }
Sequence& Sequence::Insert(float at, Tween& running) { return Insert(at, Tweens::Get().Detach(running)); }
Sequence& Sequence::Join(Tween& running) { return Join(Tweens::Get().Detach(running)); }

Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(Duration() + std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(Callback call) { return InsertCallback(Duration(), std::move(call)); }

Sequence& Sequence::InsertCallback(float at, Callback call) {
  at = std::max(at, 0.0f);
  SetDuration(std::max(Duration(), at));
  calls_.push_back({at, std::move(call)});
  return *this;
}

void Sequence::Apply(float fraction) { ApplyTime(fraction * Duration(), fraction); }

void Sequence::ApplyTime(float, float eased_fraction) {
  const float time = eased_fraction * Duration();
  // Parts not reached yet are put back in reverse, so the earliest one's start shows last.
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
    if (it->at > time) it->tween->Seek(time - it->at);
  for (Part& p : parts_)
    if (p.at <= time) p.tween->Seek(time - p.at);
  // A call fires when the timeline moves forward over its time (a new loop starts at 0 again).
  const float from = time < shown_ ? -1.0f : shown_;
  shown_ = time;
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].at > from && calls_[i].at <= time && calls_[i].call) {
      Callback call = calls_[i].call;  // the call may add to this sequence
      call();
      if (IsKilled() || TargetGone()) return;
    }
  }
}

}  // namespace engine
