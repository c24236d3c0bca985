/*
 * Runs the star-counting game, from its settings to the tap on the last star. GetMinigame loads
 * the settings and stores them in the manager, and Activate copies the view into the scene and
 * gives it the star limit. Each star passes its tap to the view, which counts it and, at the
 * limit, reports to the salon story and destroys itself. The window works apart from this: it
 * waits for the wolf's agreement, then tells the story that the game has started. The view holds a
 * plain pointer to its settings, so the manager must keep them for as long as the view lives.
 */
#include "locations/van_hollow/van_salon/count_stars.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "content/sound/audio_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "locations/van_hollow/van_salon/salon_wolf.h"
#include "locations/van_hollow/van_salon/van_salon_story.h"
#include "services/ads/ads_manager.h"

namespace engine {

namespace {

using Salon = SceneManager_UAZ_Salon;
using StarView = MinigameCountStarsGraphicContainer;
using StarImage = UIMG_InteractiveImage;
using Trigger = InteractiveObject_MinigameActivator_CountStars;

Ref<MiningamesManager>& CurrentManager() {
  static Ref<MiningamesManager> manager;
  return manager;
}

constexpr float kSpeedFrom = 0.8f;
constexpr float kSpeedTo = 1.2f;

}  // namespace

// ---- Settings ----

std::unique_ptr<MinigameBase_CountStars> MinigameBase_CountStars::Load(const std::string& resource) {
  std::optional<std::string> text = Resources::ReadText(resource + ".yaml");
  if (!text) return nullptr;
  auto game = std::make_unique<MinigameBase_CountStars>();
  // Keeps what follows the last slash: "Minigames/CountStars/MinigameBase_CountStars" gives
  // "MinigameBase_CountStars". With no slash, npos + 1 wraps to 0 and the whole string is kept.
  game->name_ = resource.substr(resource.find_last_of('/') + 1);
  try {
    YAML::Node node = YAML::Load(*text);
    // A missing key leaves the default in place, here 7 stars. A value of the wrong type throws,
    // and the whole load then returns null.
    if (node["MaxCountStars"]) game->MaxCountStars = node["MaxCountStars"].as<int>();
    if (node["_graphicContainer"]) game->_graphicContainer = node["_graphicContainer"].as<std::string>();
  } catch (const YAML::Exception& e) {
    Log::Error(fmt::format("{}: {}", resource, e.what()));
    return nullptr;
  }
  return game;
}

void MinigameBase_CountStars::Activate() {
  std::vector<SceneError> errors;
  Object* original = _graphicContainer.empty() ? nullptr : SceneFile::Template(_graphicContainer, errors);
  if (!original) {
    Log::Error(fmt::format("No find graphic container ({})", name_));
    return;
  }
  Object* copy = Instantiate(*original);
  copy->SetName(name_);
  if (StarView* view = copy->GetComponentInChildren<StarView>(true)) {
    view->_settingsFile = this;
    // Overrides the limit that the template itself carries.
    view->_maxCountStars = MaxCountStars;
  }
}

// ---- Register ----

MiningamesManager* MiningamesManager::Instance() { return CurrentManager().Get(); }

void MiningamesManager::OnCreate() { CurrentManager() = this; }

void MiningamesManager::OnDestroy() {
  if (CurrentManager().Get() == this) CurrentManager().Reset();
}

MinigameBase* MiningamesManager::Add(std::unique_ptr<MinigameBase> game) {
  Minigames.push_back(std::move(game));
  // The pointer stays valid as the list grows, because only the unique_ptr is moved and not the
  // game it owns.
  return Minigames.back().get();
}

// Every call reads the settings anew and adds another entry. A failed load is stored and returned
// as null, and the banner is shown even then.
template <>
MinigameBase_CountStars* MiningamesManager::GetMinigame<MinigameBase_CountStars>() {
  std::unique_ptr<MinigameBase_CountStars> loaded =
      MinigameBase_CountStars::Load(MinigameBase_CountStars::kResource);
  // Logged before the move below, which leaves the local pointer empty.
  Log::Info(fmt::format("mgObj:{}", loaded ? loaded->Name() : std::string("null")));
  auto* game = static_cast<MinigameBase_CountStars*>(Add(std::move(loaded)));
  Log::Info("Show2");
  AdsManager::ShowSmallBanner(platform::BannerPosition::Undefined);
  return game;
}

// ---- View ----

void StarView::ActivateNewStar(StarImage* image) {
  if (!_countStarsEnabled) return;
  ++_curCountStars;
  // A disabled star ignores further taps, so each one counts once.
  if (image) image->SetEnabled(false);
  const size_t place = static_cast<size_t>(_curCountStars - 1);
  if (place < Tally.size() && Tally[place]) Tally[place]->SetTrigger("Active Trigger");
  // Answers go round: with two of them, the third star has place 2, and 2 % 2 = 0 picks the first
  // again.
  if (Answerer && !Answers.empty()) Answerer->SetTrigger(Answers[place % Answers.size()]);
  // Clamped to the last phrase: with seven phrases, a ninth star would give min(9, 7) - 1 = 6.
  const size_t line =
      static_cast<size_t>(std::min<int>(_curCountStars, static_cast<int>(MCountPhases.size())) - 1);
  PlayingSound count = AudioController::PlaySound(
      std::vector<std::string>{"Star_tap_success", MCountPhases[line]}, StreamGroup::VOICE, 0, 1, false);
  if (_curCountStars >= _maxCountStars) {
    // Closed before the wait begins, so another tap cannot start EndGame a second time.
    _countStarsEnabled = false;
    StartTask(EndGame(count.TimeLeft()));
  }
}

// The moon is neither disabled nor counted, so it can be rung again and again.
void StarView::ActivateMoon(StarImage*) { AudioController::PlaySound("Gong", StreamGroup::FX, 1, false); }

Task StarView::EndGame(float wait) {
  co_await Seconds(wait);
  // The story hears of the finished count once the last phrase is over, while the view still stays
  // for 2 seconds.
  if (Salon* salon = Salon::Instance()) salon->CountAllStars();
  co_await Seconds(kRemoveDelay);
  World::Get().Destroy(GetObject());
}

// ---- Star and moon ----

void StarImage::SetColour(Color colour) {
  if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
    renderer->Material.SetColour("tint", glm::vec4(colour.r, colour.g, colour.b, colour.a));
}

void StarImage::OnStart() {
  _animator = GetComponent<Animator>();
  // A random pace from 0.8 to 1.2 keeps the stars from moving in step; the tap sets it back to 1.
  if (_animator) _animator->SetSpeed(Random::Range(kSpeedFrom, kSpeedTo));
  if (!moon_) SetColour(kWaitingColor);
}

void StarImage::OnPointerDown(PointerEventData&) {
  if (!Enabled()) return;
  if (_animator) {
    _animator->SetSpeed(1);
    _animator->SetTrigger("Active Trigger");
  }
  SetColour(ActivatedColor);
  if (!View) return;
  if (moon_) {
    View->ActivateMoon(this);
  } else {
    View->ActivateNewStar(this);
  }
}

// ---- Star window ----

void Trigger::OnStart() {
  // The wolf registers himself in his OnCreate, so he must exist by now for the window to hear his
  // agreement.
  _wolf = GameCharacter_Wolf_UAZ_Salon::InScene();
  if (_wolf) _wolf->CanCountStars.Add(this, &Trigger::OnCanCountStars);
  _clickableComponent = GetComponent<ClickableComponent>();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Add(this, &Trigger::OnTap);
}

void Trigger::OnDestroy() {
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Trigger::OnTap);
}

void Trigger::OnCanCountStars() {
  if (ControllHelper) ControllHelper->SetActive(true);
  ControllEnabled = true;
}

void Trigger::OnTap(PointerEventData&) {
  Salon* salon = Salon::Instance();
  // Taps count only after the wolf has agreed and until the story marks the game as started.
  if (!ControllEnabled || !salon || salon->IsCountStarsMinigameStarted) return;
  if (ControllHelper) ControllHelper->SetActive(false);
  salon->CountStarsMinigameStarted();
  if (_wolf) _wolf->StopPlayCutSceneCircle();
}

}  // namespace engine
