/*
 * Drives the curtain's fades and serves the receivers from one process-wide state. FadeScreen
 * first takes off any running job, prepares the curtain, then either starts Run on a new job or
 * settles the opacity on the spot. Run moves the opacity a step per frame until it meets the
 * target. Run and Interrupt both take the callback out of the job before calling it, so a job's
 * callback is not called twice.
 */
#include "framework/ui/service_fade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "framework/core/catched_exception.h"
#include "framework/utility/rate_of_change.h"

namespace engine {

// Held by both the task and Running(), so comparing the two pointers tells whether a job is still
// the current one.
struct ServiceFade::Job {
  float multiplier = 0;  // opacity per second of real time; 0 stops the fade
  float alpha = 0;       // the target, 0 to 1
  Action callback;
  Handle handle = 0;
};

namespace {

constexpr float kDarkening = 0.9f;  // a fade above this shows the curtain and tells of the dark
constexpr float kClear = 0.01f;     // a fade ending below this hides the curtain
constexpr float kBareDark = 0.99f;  // without a template: the thresholds of the notices
constexpr float kBareVisible = 0.1f;

}  // namespace

// Kept as one value so that a process reset clears the receivers and the running job with a single
// assignment.
struct ServiceFade::FadeState {
  std::vector<Ref<IFadeCallbackReceiver>> receivers;
  std::shared_ptr<Job> running;
};

ServiceFade::FadeState& ServiceFade::State() {
  static FadeState state;
  // A static initialiser runs once, so the reset hook is registered on first use only; the comma
  // expression merely supplies the bool.
  static const bool registered = (AddProcessReset([] { State() = FadeState{}; }), true);
  (void)registered;
  return state;
}

std::vector<Ref<IFadeCallbackReceiver>>& ServiceFade::Receivers() { return State().receivers; }
std::shared_ptr<ServiceFade::Job>& ServiceFade::Running() { return State().running; }

void ServiceFade::OnAgentCreate() {
  Object& curtain = GetObject();
  for (size_t i = 0; i < curtain.ChildCount(); ++i) children_.emplace_back(curtain.Child(i));
  // Read before a fade can tint the surface; FadeScreen returns to this colour when it is given
  // none.
  default_color_ = SurfaceColor();
  curtain.SetActive(false);
}

bool ServiceFade::IsFading() { return Running() != nullptr; }

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  Ref<IFadeCallbackReceiver> ref(receiver);
  if (!ref) return;
  auto& list = Receivers();
  if (std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == receiver; })) return;
  list.push_back(ref);
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
  auto& list = Receivers();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == receiver; });
  if (it != list.end()) list.erase(it);
}

void ServiceFade::CallEventBeganToGetDark() {
  const auto snapshot = Receivers();  // a receiver may register or leave while it is told
  for (const auto& r : snapshot) {
    if (IFadeCallbackReceiver* receiver = r.Get()) {
      // The try block sits inside the loop, so a receiver that throws does not keep the later ones
      // from being told.
      try {
        receiver->OnScreenBeganToGetDark();
      } catch (...) {
        Utils::LogException(std::current_exception(), "ServiceFade");
      }
    }
  }
}

void ServiceFade::CallEventBecameFullyVisible() {
  const auto snapshot = Receivers();
  for (const auto& r : snapshot) {
    if (IFadeCallbackReceiver* receiver = r.Get()) {
      try {
        receiver->OnScreenBecameFullyVisible();
      } catch (...) {
        Utils::LogException(std::current_exception(), "ServiceFade");
      }
    }
  }
}

void ServiceFade::ShowLoadingUI() {
  if (ServiceFade* fade = Agent())
    for (auto& child : fade->children_)
      if (Object* o = child.Get()) o->SetActive(true);
}

void ServiceFade::HideLoadingUI() {
  if (ServiceFade* fade = Agent())
    for (auto& child : fade->children_)
      if (Object* o = child.Get()) o->SetActive(false);
}

// The old fade is taken off before its callback runs, so a fade that the callback starts is the
// running one afterwards and is interrupted in turn, never orphaned.
void ServiceFade::Interrupt() {
  std::shared_ptr<Job> job = std::exchange(Running(), nullptr);
  if (!job) return;
  Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
  // Run's loop ends on a multiplier of 0. This matters while the handle is still 0, which it is
  // until FadeScreen has the result of Start.
  job->multiplier = 0;
  CoroutineHandler::Stop(std::exchange(job->handle, 0));
  Action callback = std::exchange(job->callback, Action());
  // A failing callback is logged here, so the call that interrupted the fade can still go on.
  try {
    callback();
  } catch (...) {
    Utils::LogException(std::current_exception(), "Service Fade Callback");
  }
}

Task ServiceFade::Run(std::shared_ptr<Job> job) {
  for (;;) {
    // Looked up again after each wait, since the curtain may be destroyed between two frames; the
    // loop then ends.
    ServiceFade* fade = Agent();
    if (!fade || job->multiplier <= 0 || fade->Opacity() == job->alpha) break;
    const float current = fade->Opacity();
    const float step = Time::UnscaledDelta() * job->multiplier;
    // The min and max land exactly on the target (0.95 plus a step of 0.1 towards 1 gives 1),
    // which the equality test above relies on. Opacity must therefore return just what SetOpacity
    // was given.
    fade->SetOpacity(current < job->alpha ? std::min(current + step, job->alpha)
                                          : std::max(current - step, job->alpha));
    co_await NextFrame();
  }
  // Cleared only if this job is still current, and before the callback, which thus sees IsFading
  // as false and can start a new fade without interrupting this one.
  if (Running() == job) Running() = nullptr;
  job->handle = 0;
  if (job->alpha < kClear) {
    if (ServiceFade* fade = Agent()) fade->GetObject().SetActive(false);
    CallEventBecameFullyVisible();
  }
  Action callback = std::exchange(job->callback, Action());
  callback();  // a failure is the task runner's to report: the curtain is already final
}

ServiceFade::Handle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                            Color background_color) {
  // With no curtain nothing is animated: a target of 1 tells of the dark, 0 tells of full
  // visibility, and one between the two thresholds, such as 0.5, only runs the callback.
  if (!CheckUIAgent(kPrefabPath, true) || !Agent()) {
    if (target_alpha > kBareDark) {
      CallEventBeganToGetDark();
    } else if (target_alpha < kBareVisible) {
      CallEventBecameFullyVisible();
    }
    callback();
    return 0;
  }
  while (Running()) Interrupt();
  // Fetched after the loop above, which repeats because an interrupted callback may itself start
  // another fade.
  ServiceFade* fade = Agent();
  if (!fade) return 0;  // an interrupted callback destroyed the curtain
  fade->SetSurfaceColor(background_color == Color::Clear() ? fade->default_color_ : background_color);
  if (target_alpha > kDarkening) {
    CallEventBeganToGetDark();
    fade->GetObject().SetActive(true);
  }
  if (duration > 0) {
    auto job = std::make_shared<Job>();
    job->alpha = std::clamp(target_alpha, 0.f, 1.f);
    // The rate counts from the present opacity: taking over at 0.4 towards 0 in 2 seconds gives
    // 0.2 per second, so the fade still lasts its full duration.
    job->multiplier = Utils::CalcMultiplier(fade->Opacity(), job->alpha, duration);
    job->callback = std::move(callback);
    while (Running()) Interrupt();  // a receiver may have started a fade of its own
    // Must be set before Start, because Run compares itself with the running job when it ends,
    // which may happen inside that call.
    Running() = job;
    const Handle handle = CoroutineHandler::Start(Run(job), false);
    job->handle = Running() == job ? handle : 0;
    return job->handle;
  }
  // Reached for a duration of zero or less: the opacity is final before the receivers and the
  // callback hear of it.
  fade->SetOpacity(target_alpha);
  if (target_alpha < kClear) {
    fade->GetObject().SetActive(false);
    CallEventBecameFullyVisible();
  }
  callback();
  return 0;
}

// The callback of an interrupted fade runs before the new opacity is set, hence the fresh lookup
// of the curtain afterwards.
void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(kPrefabPath, true)) return;
  while (Running()) Interrupt();
  if (ServiceFade* fade = Agent()) fade->SetOpacity(target_alpha);
}

}  // namespace engine
