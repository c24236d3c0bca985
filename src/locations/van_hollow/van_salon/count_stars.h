#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/input/clickable_component.h"

namespace engine {

class GameCharacter_Wolf_UAZ_Salon;
class UIMG_InteractiveImage;

// A mini-game's settings, read from the built-in resources.
class MinigameBase {
 public:
  virtual ~MinigameBase() = default;
  const std::string& Name() const { return name_; }
  virtual void Activate() {}

 protected:
  std::string name_;
};

// The star-counting game's settings: how many stars to count and the view it puts in the scene.
class MinigameBase_CountStars : public MinigameBase {
 public:
  static constexpr const char* kResource = "Minigames/CountStars/MinigameBase_CountStars";
  static constexpr int kMaxStars = 7;

  int MaxCountStars = kMaxStars;
  std::string _graphicContainer;  // the view's template

  // The settings from the resource; null when it cannot be read.
  static std::unique_ptr<MinigameBase_CountStars> Load(const std::string& resource);

  // Copies the view into the scene, named after these settings.
  void Activate() override;
};

// The scene's register of the mini-games handed out so far.
class MiningamesManager : public Component {
 public:
  static MiningamesManager* Instance();

  std::vector<std::unique_ptr<MinigameBase>> Minigames;

  // Loads the mini-game's settings and shows the small banner; null when they are not a T.
  template <class T>
  T* GetMinigame();

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D&) {}

 private:
  MinigameBase* Add(std::unique_ptr<MinigameBase> game);
};

template <>
MinigameBase_CountStars* MiningamesManager::GetMinigame<MinigameBase_CountStars>();

// The view of the star game: seven stars and a moon to tap. Each star lights up and is counted
// aloud, and the next place of the tally (a row of small stars) lights with it, so that the count
// shows without digits; after the last the view hands over to the story and removes itself.
class MinigameCountStarsGraphicContainer : public Component {
 public:
  static constexpr float kRemoveDelay = 2;

  MinigameBase_CountStars* _settingsFile = nullptr;  // not owned
  int _curCountStars = 0;
  int _maxCountStars = MinigameBase_CountStars::kMaxStars;
  std::vector<std::string> MCountPhases{"m-12", "m-13", "m-14", "m-15", "m-16", "m-17", "m-18"};
  bool _countStarsEnabled = true;
  std::vector<Ref<Animator>> Tally;  // one place per star, lit in order by "Active Trigger"
  // Who answers each counted star in the view (the wolf below the window) and the triggers of his
  // answers, taken in turn: the first star sets the first, the next the second, and round again.
  Ref<Animator> Answerer;
  std::vector<std::string> Answers;

  void ActivateNewStar(UIMG_InteractiveImage* image);
  void ActivateMoon(UIMG_InteractiveImage* image);

  void OnDestroy() override { StopAllTasks(); }

  template <class D>
  static void Describe(D& d) {
    d.Field("MCountPhases", &MinigameCountStarsGraphicContainer::MCountPhases);
    d.Field("_maxCountStars", &MinigameCountStarsGraphicContainer::_maxCountStars);
    d.Field("Tally", &MinigameCountStarsGraphicContainer::Tally);
    d.Field("Answerer", &MinigameCountStarsGraphicContainer::Answerer);
    d.Field("Answers", &MinigameCountStarsGraphicContainer::Answers);
  }

 private:
  Task EndGame(float wait);
};

// A star or the moon of the star game: a tap lights it in its own colour and tells the view.
class UIMG_InteractiveImage : public Component, public PointerDownHandler {
 public:
  static constexpr Color kWaitingColor{0.45f, 0.45f, 0.62f, 1};  // a star not yet counted

  Color ActivatedColor{1, 1, 1, 1};
  Ref<MinigameCountStarsGraphicContainer> View;

  void SetColour(Color colour);

  void OnStart() override;
  void OnPointerDown(PointerEventData& e) override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Moon", &UIMG_InteractiveImage::moon_);
    d.Field("ActivatedColor", &UIMG_InteractiveImage::ActivatedColor);
    d.Field("View", &UIMG_InteractiveImage::View);
  }

 private:
  Ref<Animator> _animator;
  bool moon_ = false;
};

// The star window: it lights its hint when the wolf agrees, and its tap starts the star game.
class InteractiveObject_MinigameActivator_CountStars : public Component {
 public:
  bool ControllEnabled = false;
  Ref<Object> ControllHelper;

  void OnStart() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("ControllHelper", &InteractiveObject_MinigameActivator_CountStars::ControllHelper);
  }

 private:
  void OnCanCountStars();
  void OnTap(PointerEventData& e);

  Ref<GameCharacter_Wolf_UAZ_Salon> _wolf;
  Ref<ClickableComponent> _clickableComponent;
};

}  // namespace engine
