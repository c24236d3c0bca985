/*
 * Keeps one shared LoaderState: the running transition, the offers sorted by priority, the two
 * events, and the suspended and previous scene names. A request builds a handler, and
 * ApplyTransition stores it unless another one holds the slot, which CompleteTransition frees
 * again. While the screen is covered, CheckAllOffers lets offers redirect the change or put an ad
 * in front of it. After a redirect, CompleteOffer either informs the running handler or starts a
 * new change to the suspended scene.
 */
#include "framework/scenes/scene_loader_base.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/core/catched_exception.h"
#include "framework/core/type_name.h"
#include "framework/scenes/load_resources.h"
#include "framework/scenes/simulation_transitions.h"
#include "framework/scenes/transition_handler_main.h"
#include "framework/scenes/waiting_resources.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/awake_static.h"
#include "framework/settings/qiv_settings.h"

namespace engine {
namespace {

constexpr size_t kOfferCapacity = 4;

struct LoaderState {
  // Disengaged means the list was not built yet. An engaged but empty list was built without
  // finding an offer, so the makers are not run again.
  std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers;
  SafeEvent<> screen_obscured;
  Event<float> load_progress;
  std::optional<std::string> suspended_scene;
  std::string previous_scene = SceneLoaderBase::kNoneScene;
  SceneLoaderBase::TransitionPtr transition_handler;
};

LoaderState& State() {
  static LoaderState state;
  // Assigning a fresh state also disengages offers, so the self-created ones are made anew at the
  // next use.
  static const bool registered = (AddProcessReset([] { State() = LoaderState{}; }), true);
  (void)registered;
  return state;
}

// Ascending, because CheckAllOffers walks from the back: priorities 5, 1, 3 become 1, 3, 5, and 5
// is asked first. The sort is stable, so of two equal priorities the one added later is asked
// first.
void SortOffers(std::vector<std::shared_ptr<ISceneOffer>>& offers) {
  std::stable_sort(offers.begin(), offers.end(),
                   [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
}

// The class's own name, without its namespaces.
template <class T>
std::string ClassName(const T& object) {
  // For a polymorphic object typeid gives the dynamic type, so a reference to a base class still
  // yields the derived class's name.
  const std::string full = FullTypeName(typeid(object));
  const size_t colon = full.rfind("::");
  // The npos test matters: npos + 2 wraps round to 1 and would cut the first letter off a name
  // without a namespace.
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string Describe(const ISceneOffer& offer) {
  return fmt::format("{}:{}", ClassName(offer), offer.OfferScene().value_or(""));
}

// Made at first use, together with the offers that the game lists as self-created.
std::vector<std::shared_ptr<ISceneOffer>>& InitializeSceneOffers() {
  LoaderState& s = State();
  if (s.offers) return *s.offers;
  // Engaged before the makers run, so a maker that itself calls AddOffer finds this list instead
  // of starting a second initialization.
  s.offers.emplace();
  s.offers->reserve(kOfferCapacity);
  const std::string prefix = fmt::format("{}create offer", SceneLoaderBase::kTag);
  auto log_failure = [&prefix](std::exception_ptr e) { Utils::LogException(e, prefix); };
  for (auto& offer : SelfCreatedOffers::MakeAll(log_failure)) {
    try {
      // IsEmpty is the offer's own code and may throw; that drops and logs this offer alone, and
      // the loop goes on with the others.
      if (!offer->IsEmpty()) s.offers->push_back(std::move(offer));
    } catch (...) {
      log_failure(std::current_exception());
    }
  }
  if (!s.offers->empty()) {
    SortOffers(*s.offers);
    SceneLoaderBase::Debug(fmt::format("Initialize Scene Offers count: {}", s.offers->size()));
  }
  return *s.offers;
}

// Needs the offer list to be built, since it dereferences the optional; CheckAllOffers builds it
// first. Leaving an offer's scene keeps the older name: after MainMenu, then an offer's
// RateMeScene, the previous scene is still MainMenu.
void RememberPreviousScene(const std::string& current_scene) {
  for (const auto& offer : *State().offers)
    if (offer->OfferScene() == current_scene) return;
  State().previous_scene = current_scene;
}

}  // namespace

void SceneLoaderBase::Debug(std::string_view line) {
  if (QIVSettings::Settings().scene_loader_debug) Log::Info(fmt::format("{}{}", kTag, line));
}

void SceneLoaderBase::Error(std::string_view line) { Log::Error(fmt::format("{}{}", kTag, line)); }

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                              float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                              TransitionMethod method, float fade_duration) {
  // Default is resolved first, so a None that comes from the settings also sets the duration to
  // zero.
  if (method == TransitionMethod::Default) method = QIVSettings::Settings().transition_method;
  if (method == TransitionMethod::None) fade_duration = 0;
  return SwitchToScene(target_scene, fade_duration);
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                                   float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
      std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

SceneLoaderBase::TransitionPtr SceneLoaderBase::SimulateTransition(const std::string& name,
                                                                   Action on_screen_obscured,
                                                                   float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      name, std::move(on_screen_obscured), override_duration));
}

// A refused caller gets the running handler, not its own, so a non-null result alone does not tell
// that the request was accepted. A null or invalid handler leaves the slot free for the next
// request.
SceneLoaderBase::TransitionPtr SceneLoaderBase::ApplyTransition(TransitionPtr handler) {
  LoaderState& s = State();
  if (s.transition_handler) {
    Error("There is still a transition to the scene, so the next transition is impossible!");
    return s.transition_handler;
  }
  if (!handler || !handler->IsValid()) return nullptr;
  s.transition_handler = handler;
  Debug(fmt::format("Apply {}: {}", ClassName(*handler), handler->TargetScene()));
  return handler;
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(FirstScene(), -1); }

SceneLoaderBase::TransitionPtr SceneLoaderBase::GetTransitionHandler() { return State().transition_handler; }

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  if (!State().transition_handler) {
    Error("You can set the target scene only when switching the scene transition.");
    return;
  }
  State().transition_handler->SetTargetScene(scene);
}

std::string SceneLoaderBase::GetTargetSceneName() {
  if (State().transition_handler) return State().transition_handler->TargetScene();
  return GetCurrentSceneName();
}

std::string SceneLoaderBase::GetCurrentSceneName() {
  Scene* active = World::Get().ActiveScene();
  return active ? active->Name() : std::string();
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // The cast to unsigned char is needed because std::tolower is undefined for negative
             // char values, which bytes outside ASCII can have.
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  const std::string current = GetCurrentSceneName();
  if (same(current, scene_name)) return true;
  // With InitScene active, "none" matches here although the first comparison failed. Only the
  // argument is compared without regard to case; the active name must equal kZeroScene exactly.
  return same(scene_name, kNoneScene) && current == kZeroScene;
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return State().suspended_scene.value_or(""); }
std::string SceneLoaderBase::GetPreviousSceneName() { return State().previous_scene; }
std::string SceneLoaderBase::FirstScene() { return QIVSettings::Settings().first_scene_name; }
float SceneLoaderBase::TransitionDuration() { return QIVSettings::Settings().transition_duration; }

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return State().screen_obscured; }
Event<float>& SceneLoaderBase::OnLoadProgressChange() { return State().load_progress; }

const std::vector<std::shared_ptr<ISceneOffer>>& SceneLoaderBase::Offers() { return InitializeSceneOffers(); }

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (!offer || offer->IsEmpty()) return;
  auto& offers = InitializeSceneOffers();
  // Compares pointers, so the same object is registered once while two objects of one class can
  // both be in the list.
  if (std::find(offers.begin(), offers.end(), offer) != offers.end()) return;
  Debug(fmt::format("Add Scene Offer: {}", Describe(*offer)));
  offers.push_back(std::move(offer));
  SortOffers(offers);
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  // Returns without building the list: before its first use there is nothing that could be
  // removed.
  if (!offer || !State().offers) return;
  auto& offers = *State().offers;
  auto it = std::find_if(offers.begin(), offers.end(), [&](const auto& o) { return o.get() == offer; });
  if (it == offers.end()) return;
  // Logged before the erase, because the list may hold the last reference and offer would then
  // point to a destroyed object.
  Debug(fmt::format("Remove Scene Offer: {}", Describe(*offer)));
  offers.erase(it);
}

// Asks the offers in turn until one answers other than Skipped, and records the suspended and
// previous scenes to match. The target being redirected belongs to the running transition, so that
// should be stored before the offers are asked.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  // Both names are copies: a redirecting offer rewrites the running change's target.
  LoaderState& s = State();
  auto& offers = InitializeSceneOffers();
  if (offers.empty()) {
    Debug("Check Scene Offers skipped, offers not found");
  } else {
    Debug(fmt::format("Check Scene Offers found: {}", offers.size()));
    // Walks by index because TryShow may add or remove offers, which could invalidate iterators.
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping.
    for (size_t i = offers.size(); i-- > 0;) {
      if (i >= offers.size()) continue;  // an offer removed others meanwhile
      // A copy of the pointer, so the offer outlives its own TryShow and the log lines below even
      // if it removes itself from the list.
      std::shared_ptr<ISceneOffer> offer = offers[i];
      if (!offer->IsValid()) {
        Debug(fmt::format("Check Scene Offers removed invalid: {}", Describe(*offer)));
        // Erasing shifts only the entries above i, which were passed already, so the next lower
        // index is still the right one.
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      OfferReply reply = OfferReply::Skipped;
      try {
        reply = offer->TryShow(current_scene, target_scene);
      } catch (...) {
        // An offer that throws counts as skipped, and the next lower one is asked.
        Utils::LogException(std::current_exception(), fmt::format("{}offer", kTag));
        continue;
      }
      if (reply == OfferReply::ShownNoAds) {
        Debug(fmt::format("Scene Offer redirect to {}: {}", GetTargetSceneName(), Describe(*offer)));
        // The argument still holds the scene first asked for. A change from MainMenu to
        // SceneLocations that is redirected to RateMeScene suspends SceneLocations and remembers
        // MainMenu as the previous scene.
        s.suspended_scene = target_scene;
        RememberPreviousScene(current_scene);
        return reply;
      }
      if (reply == OfferReply::ShowWithAds) {
        // Drops a target left over from an earlier redirect, so GetSuspendedSceneName returns an
        // empty string from here on.
        s.suspended_scene.reset();
        Debug(fmt::format("Scene Offer Shown with Ads: {}", Describe(*offer)));
        RememberPreviousScene(current_scene);
        return reply;
      }
    }
  }
  s.suspended_scene.reset();
  RememberPreviousScene(current_scene);
  Debug("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

std::optional<Task> SceneLoaderBase::LoadResourcesAction() {
  // With nullopt the caller has no task to await and can go on at once, as the simulated
  // transitions do.
  if (!WaitingResources::IsResourcesAreWaiting()) {
    Debug("Not found waiting respurces for target scene");
    return std::nullopt;
  }
  return LoadResources::Run();
}

void SceneLoaderBase::ScreenObscured() {
  Debug("Call Screen Obscured event");
  State().screen_obscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // A throwing progress listener is logged here and does not interrupt the loading that reports
  // the progress.
  try {
    State().load_progress(percent);
  } catch (...) {
    Utils::LogException(std::current_exception(), fmt::format("{}OnLoadProgressChange Error:", kTag));
  }
}

void SceneLoaderBase::CompleteTransition() {
  LoaderState& s = State();
  // A repeated call finds the slot empty and does nothing.
  if (!s.transition_handler) return;
  Debug(
      fmt::format("Complete {}: {}", ClassName(*s.transition_handler), s.transition_handler->TargetScene()));
  // Gives up only the loader's own reference; a coroutine that holds the handler by shared_ptr can
  // still finish its work.
  s.transition_handler.reset();
}

void SceneLoaderBase::CompleteOffer(ISceneOffer& offer) {
  // The local copy keeps the handler alive if completing the offer ends the transition and clears
  // the slot.
  if (TransitionPtr running = State().transition_handler) {
    running->CompleteOffer(offer);
    return;
  }
  Debug(fmt::format("Complete Offer and continue load: {}", GetSuspendedSceneName()));
  // The suspended name is left in place here; the next CheckAllOffers sets or clears it.
  SwitchToScene(GetSuspendedSceneName(), -1);
}

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  // When another scene is active at start, it is kept and no first change is requested.
  if (GetCurrentSceneName() != kZeroScene) return;
  // The boot scene draws nothing, so the screen stays black until the curtain opens.
  CoroutineHandler::Start(EndOfFrame(), Action(&SceneLoaderBase::SwithToFirstScene), false);
}

}  // namespace engine
