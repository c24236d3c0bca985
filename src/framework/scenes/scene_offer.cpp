/*
 * Holds the registered makers in a function-local static that a process reset empties, and runs
 * them all when MakeAll is called.
 */
#include "framework/scenes/scene_offer.h"

#include "engine/engine.h"

namespace engine {
namespace {

std::vector<SelfCreatedOffers::Maker>& Makers() {
  static std::vector<SelfCreatedOffers::Maker> makers;
  static const bool registered = (AddProcessReset([] { Makers().clear(); }), true);
  (void)registered;
  return makers;
}

}  // namespace

void SelfCreatedOffers::Register(Maker maker) {
  // An empty std::function would throw when called, so it is not stored.
  if (maker) Makers().push_back(std::move(maker));
}

std::vector<std::unique_ptr<ISceneOffer>> SelfCreatedOffers::MakeAll(
    const std::function<void(std::exception_ptr)>& on_failure) {
  std::vector<std::unique_ptr<ISceneOffer>> offers;
  for (const Maker& make : Makers()) {
    try {
      // A maker may return null to offer nothing; such a result is left out.
      if (auto offer = make()) offers.push_back(std::move(offer));
    } catch (...) {
      if (on_failure) on_failure(std::current_exception());
    }
  }
  return offers;
}

}  // namespace engine
