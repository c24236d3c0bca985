/*
 * Gives each resource one loading run, whichever call starts it. LoadAsync and Load both lead to
 * DefaultLoader, which raises load_prepared_, awaits the derived GetInstruction and sets is_done_;
 * whoever comes later sees the flag and at most waits. The other calls decide only when the
 * resource enters WaitingResources: directly, or through TryShow as an offer of SceneLoaderBase.
 * The object must be owned by a shared pointer, since nearly all these paths use shared_from_this.
 */
#include "framework/scenes/loadable_object.h"

#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/catched_exception.h"
#include "framework/core/guarded_routine.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/services/coroutine_handler.h"

namespace engine {

LoadableObject& LoadableObject::LoadForNextScene() {
  if (is_done_) {
    Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    return *this;
  }
  WaitingResources::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (is_done_ || load_prepared_) return *this;
  load_mode_ = kModeLoadAsync;
  CoroutineHandler::Start(DefaultLoader(shared_from_this()), false);
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (is_done_) {
    Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return *this;
  }
  // The boot scene's resources start under the first change, which shows their progress.
  if (!load_prepared_ && !SceneLoaderBase::IsSceneActive(SceneLoaderBase::kZeroScene)) LoadAsync();
  WaitingResources::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(std::set<std::string> necessary_for_scenes) {
  if (is_done_) return *this;
  const bool had_scenes = dependent_scenes_.has_value();
  // An empty set matches whatever target the running change has. On a match the resource joins
  // that change's waiting list directly, because it is already under way; otherwise it is
  // registered as an offer, unless scenes were set before.
  if (auto change = SceneLoaderBase::GetTransitionHandler();
      change && (necessary_for_scenes.empty() || necessary_for_scenes.contains(change->TargetScene()))) {
    WaitingResources::AddLoadable(shared_from_this());
    if (had_scenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!had_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  dependent_scenes_ = std::move(necessary_for_scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (is_done_) return *this;
  SceneLoaderBase::RemoveOffer(this);
  WaitingResources::RemoveLoadable(shared_from_this());
  // Without a scene set IsValid is false, which an empty set would not achieve: that one stands
  // for every scene.
  dependent_scenes_.reset();
  return *this;
}

std::string LoadableObject::GetProgressBytesString() const {
  if (content_length_ == 0) return {};
  // Computed in double, since a float holds whole numbers exactly only up to about 16.7 million,
  // fewer than the bytes of a 20 Mb file.
  const auto loaded =
      static_cast<int64_t>(static_cast<double>(Progress()) * static_cast<double>(content_length_));
  return BytesToString(loaded, content_length_);
}

Task LoadableObject::Load() {
  load_mode_ = kModeLoadForNextScene;
  std::shared_ptr<LoadableObject> self = shared_from_this();
  if (!load_prepared_) return DefaultLoader(std::move(self));
  // Already loading on its own: the change only waits for it.
  return [](std::shared_ptr<LoadableObject> loading) -> Task {
    while (!loading->IsDone()) co_await NextFrame();
  }(std::move(self));
}

Task LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  // Raised before the first await, so that a LoadAsync or Load during the loading does not start a
  // second run. If it is cleared while the routine runs, a successful end leaves is_done_ alone,
  // and the resource can load again.
  self->load_prepared_ = true;
  self->is_done_ = false;
  bool failed = false;
  const std::string prefix = fmt::format("{}Loadable {}", SceneLoaderBase::kTag, self->identifier_);
  std::optional<Task> routine;
  // This catches a throw from the call itself; one from inside the running routine reaches the
  // guard's callback below. That callback may refer to failed and prefix because both live in this
  // coroutine's frame across the await.
  try {
    routine = self->GetInstruction();
  } catch (...) {
    Utils::LogException(std::current_exception(), prefix);
    failed = true;
  }
  if (routine) {
    // Made before it is awaited: temporaries inside a co_await expression are not safe here.
    Task guarded = GuardedRoutine(std::move(*routine), [&failed, &prefix](std::exception_ptr e) {
      Utils::LogException(e, prefix);
      failed = true;
    });
    co_await std::move(guarded);
  }
  // A failed load is over too: nothing else would ever end the wait for it.
  if (self->load_prepared_ || failed) self->is_done_ = true;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::set<std::string> scenes = ScenesList();
  // Reloading the same scene queues nothing. The reply is Skipped either way, as queueing is the
  // whole effect.
  if (current_scene != target_scene && (scenes.empty() || scenes.contains(target_scene)))
    WaitingResources::AddLoadable(shared_from_this());
  return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  const std::string& url = identifier_;
  // The scheme alone is refused, and the check also keeps the loop below within the string.
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  // Read as unsigned, bytes from 0x80 up pass this test; as negative values they would compare
  // below the blank.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F || c == '\\') return false;
  const std::string_view rest = std::string_view(url).substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // The host starts after the last '@' of the authority, so a name placed before that sign is not
  // mistaken for it.
  const std::string_view host =
      authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  const std::string_view name = host.substr(0, host.find(':'));
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '.' && c != '-') return false;
  if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (unsigned char c : port)
      if (!std::isdigit(c)) return false;
  }
  return true;
}

std::string LoadableObject::BytesToString(int64_t current, int64_t total) {
  constexpr int64_t kStep = 1024;
  constexpr const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
  constexpr int kLargest = 3;
  // Whole powers, so that a total of exactly 1 Mb reads in Mb; 0 and below read in bytes.
  int power = 0;
  double divisor = 1;
  // For a total of 3145728 the loop passes 1024 and 1048576 and stops at 1073741824, leaving power
  // 2 and "Mb"; a current of 1572864 then gives "1.5/3 Mb". The limit on power keeps the index
  // within kUnits.
  for (int64_t next = kStep; power < kLargest && total >= next; next *= kStep) {
    ++power;
    divisor *= kStep;
  }
  auto hundredths = [&](int64_t bytes) {
    return std::round(static_cast<double>(bytes) / divisor * 100) / 100;
  };
  return fmt::format("{}/{} {}", hundredths(current), hundredths(total), kUnits[power]);
}

LoadableEnumerator::LoadableEnumerator(Task routine, std::string identifier)
    : LoadableObject(std::move(identifier)), routine_(std::move(routine)), made_at_(Time::Now()) {}

// Five seconds after its making the value is 5 * 0.3 = 1.5, which wraps to 0.5. The clock starts
// with the object, not with the loading.
float LoadableEnumerator::Progress() const {
  const double cycled = std::fmod((Time::Now() - made_at_) * kProgressPerSecond, 1.0);
  return static_cast<float>(cycled);
}

Task LoadableEnumerator::GetInstruction() {
  // The routine runs once; a resource made to load again has nothing more to run.
  std::optional<Task> routine = std::exchange(routine_, std::nullopt);
  if (routine) co_await std::move(*routine);
}

}  // namespace engine
