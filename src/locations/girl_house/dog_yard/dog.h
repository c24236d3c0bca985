#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "content/sound/playing_sound.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/game_character.h"

namespace engine {

// The yard's named walks. They are made from a few places, each an object named by its waypoint
// number: a walk "WayPoint_A-B" runs from place A to place B in a gentle bow, so that the dog
// trots round rather than straight, and comes to B from behind it, facing the camera. Every ordered pair of
// the `Yard` places has a walk, and each place of `Chain` has one to the next.
class Dog_WaypointsManager : public Component {
 public:
  struct Path {
    std::string name;
    std::vector<glm::vec3> points;
  };
  static constexpr float kBow = 0.18f;       // sideways bulge, as a share of the walk's length
  static constexpr float kApproach = 0.35f;  // metres behind the place that the last steps come from

  std::vector<Ref<Object>> Places;
  std::vector<int> Yard;   // places joined each to each
  std::vector<int> Chain;  // places joined in order
  std::vector<Path> AllWaypoints;

  // The points of the first path of that name; empty when there is none.
  std::vector<glm::vec3> GetWaypoints(std::string_view name) const;
  // The place of a waypoint number, or null.
  Object* Place(int number) const;

  void OnCreate() override;

  template <class D>
  static void Describe(D& d) {
    d.Field("Places", &Dog_WaypointsManager::Places);
    d.Field("Yard", &Dog_WaypointsManager::Yard);
    d.Field("Chain", &Dog_WaypointsManager::Chain);
  }

 private:
  void AddWalk(int from, int to);
};

// The dog of the yard. His state machine plays the barks, the sniffing, the digging, carrying the
// bone and the bowl, drinking, pulling the bucket down and sleeping; the script sets its triggers
// and the clips' events call back here, where the dog plays his sounds, trots along the yard's
// walks and calls the script's next step. His script sits on a child of the carrier that walks.
class GameCharacter_Dog : public GameCharacter {
 public:
  using VoidDelegate = Event<>;
  static constexpr float kWalkSpeed = 0.33f;  // units a second
  static constexpr float kStepVolume = 0.2f;
  static constexpr float kStepPitch = 2.5f;
  static constexpr float kSearchVolume = 0.2f;
  static constexpr float kSearchPause = 1;
  static constexpr glm::vec3 kPlateWalkTurn{0, 136, 0};

  VoidDelegate OnEndPathMoving;
  VoidDelegate OnStartPathMoving;
  Ref<Dog_WaypointsManager> dog_WaypointsManager;
  Ref<Object> Bone, BoneClone, Plate, PlateClone, PlateWater, Vidro, VidroClone, SleepParent,
      DropWaterPartcle, DogsPlate, WaterSleep;
  Ref<Animator> Water;
  bool isDigging = false;

  void Bark();
  void BarkAgree();
  void StartSearching();
  void StartDigging();
  void Happy();
  void TakePlate();
  void GoToWell();
  void KolodecVoda(int count);
  void VidroDown();
  void GoFromWell();
  void Sleep();
  void ShowBone();

  // Animation events.
  void OnStartSedIdleAnimEvent();
  void OnAgree1AnimEvent();
  void OnAgree2AnimEvent();
  void OnAgree3AnimEvent();
  void OnStartSearchAnimEvent();
  void OnStartSearchWalkAnimEvent() {}
  void OnStepAnimEvent();
  void OnEndSearchAnimEvent();
  void OnStartDiggingAnimEvent();
  void OnEndPartDiggingAnimEvent();
  void OnEndDiggingAnimEvent();
  void OnStartHappyAnimEvent();
  void OnEndTakeBoneAnimEvent();
  void OnPutBoneAnimEvent();
  void OnEndPutBoneAnimEvent();
  void OnEndBoneAnimEvent();
  void OnTakePlateAnimEvent();
  void OnPutPlateAnimEvent();
  void OnEndTakePlateAnimEvent();
  void OnStartDrinkingAnimEvent();
  void OnDropWaterAnimEvent();
  void OnVedroFallDogAnimEvent();
  void OnDogVedroAnimEvent();
  void OnVedroOutAnimEvent();
  void OnEndVidroDownAnimEvent();

  Animator* MyAnimator() const { return myAnimator.Get(); }

  void OnCreate() override;
  void OnDestroy() override;

  template <class D>
  static void Describe(D& d) {
    using G = GameCharacter_Dog;
    d.Field("dog_WaypointsManager", &G::dog_WaypointsManager);
    d.Field("Bone", &G::Bone);
    d.Field("BoneClone", &G::BoneClone);
    d.Field("Plate", &G::Plate);
    d.Field("PlateClone", &G::PlateClone);
    d.Field("PlateWater", &G::PlateWater);
    d.Field("Vidro", &G::Vidro);
    d.Field("VidroClone", &G::VidroClone);
    d.Field("SleepParent", &G::SleepParent);
    d.Field("DropWaterPartcle", &G::DropWaterPartcle);
    d.Field("DogsPlate", &G::DogsPlate);
    d.Field("Water", &G::Water);
    d.Field("WaterSleep", &G::WaterSleep);
    d.Method("OnStartSedIdleAnimEvent", &G::OnStartSedIdleAnimEvent);
    d.Method("OnAgree1AnimEvent", &G::OnAgree1AnimEvent);
    d.Method("OnAgree2AnimEvent", &G::OnAgree2AnimEvent);
    d.Method("OnAgree3AnimEvent", &G::OnAgree3AnimEvent);
    d.Method("OnStartSearchAnimEvent", &G::OnStartSearchAnimEvent);
    d.Method("OnStartSearchWalkAnimEvent", &G::OnStartSearchWalkAnimEvent);
    d.Method("OnStepAnimEvent", &G::OnStepAnimEvent);
    d.Method("OnEndSearchAnimEvent", &G::OnEndSearchAnimEvent);
    d.Method("OnStartDiggingAnimEvent", &G::OnStartDiggingAnimEvent);
    d.Method("OnEndPartDiggingAnimEvent", &G::OnEndPartDiggingAnimEvent);
    d.Method("OnEndDiggingAnimEvent", &G::OnEndDiggingAnimEvent);
    d.Method("OnStartHappyAnimEvent", &G::OnStartHappyAnimEvent);
    d.Method("OnEndTakeBoneAnimEvent", &G::OnEndTakeBoneAnimEvent);
    d.Method("OnPutBoneAnimEvent", &G::OnPutBoneAnimEvent);
    d.Method("OnEndPutBoneAnimEvent", &G::OnEndPutBoneAnimEvent);
    d.Method("OnEndBoneAnimEvent", &G::OnEndBoneAnimEvent);
    d.Method("OnTakePlateAnimEvent", &G::OnTakePlateAnimEvent);
    d.Method("OnPutPlateAnimEvent", &G::OnPutPlateAnimEvent);
    d.Method("OnEndTakePlateAnimEvent", &G::OnEndTakePlateAnimEvent);
    d.Method("OnStartDrinkingAnimEvent", &G::OnStartDrinkingAnimEvent);
    d.Method("OnDropWaterAnimEvent", &G::OnDropWaterAnimEvent);
    d.Method("OnVedroFallDogAnimEvent", &G::OnVedroFallDogAnimEvent);
    d.Method("OnDogVedroAnimEvent", &G::OnDogVedroAnimEvent);
    d.Method("OnVedroOutAnimEvent", &G::OnVedroOutAnimEvent);
    d.Method("OnEndVidroDownAnimEvent", &G::OnEndVidroDownAnimEvent);
  }

 private:
  void Trigger(const char* name);
  Transform& Mover() const;
  // Trots the carrier along a named walk and calls `arrived` at its end. A walk that the yard
  // does not have is logged and ends at once, so that the story goes on.
  void Walk(const std::string& name, std::function<void()> arrived);
  void ArrivalTrigger();

  Ref<Animator> myAnimator;
  PlayingSound dog_search_;
};

// Keeps a prop in the dog's mouth: at start it moves under the named bone of the character below
// `Holder`, keeping its place relative to the character, so that it follows his head. When he
// puts it down it lies upright on the ground, on the nearest of `Spots` within `Reach` (the place
// of the bowl that stands in for it) or else below where his mouth let go, until he takes it up
// again into the same hold.
class DogYard_HeldProp : public Component {
 public:
  Ref<Object> Holder;
  std::string BoneName = "head";
  std::vector<Ref<Object>> Spots;
  float Reach = 0.5f;

  void OnStart() override;
  void SetDown();
  void SetDownAt(const Transform& spot);
  void PickUp();
  bool IsSetDown() const { return set_down_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Holder", &DogYard_HeldProp::Holder);
    d.Field("BoneName", &DogYard_HeldProp::BoneName);
    d.Field("Spots", &DogYard_HeldProp::Spots);
    d.Field("Reach", &DogYard_HeldProp::Reach);
  }

 private:
  void Lay(glm::vec3 position, float yaw);

  Ref<Object> bone_;
  glm::vec3 held_position_{0};
  glm::quat held_rotation_{1, 0, 0, 0};
  glm::vec3 held_scale_{1};
  bool set_down_ = false;
};

}  // namespace engine
