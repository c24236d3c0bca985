/*
 * Moves the dog through the yard's story: walks along named paths, triggers on his state machine,
 * his sounds and the props he carries. The yard's script calls his steps, his clips answer with
 * events, and an event either reports back to the script or starts a walk whose arrival sets the
 * next trigger. Most walks are named from the script's PathFrom and PathTo, so both must be set
 * before the clip event that starts the walk. A held prop changes between a bone of its holder and
 * the open scene, and remembers its grip for the way back.
 */
#include "locations/girl_house/dog_yard/dog.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "content/sound/audio_controller.h"
#include "content/sound/audio_controller_base.h"
#include "engine/core/log.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tweens.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"
#include "locations/girl_house/dog_yard/yard_camera.h"

namespace engine {

namespace {
using Dog = GameCharacter_Dog;
using Yard = SceneManager_PirtaHome_Dog;

constexpr float kPlateDarkness = 0.8f;
constexpr float kPlateBrighten = 0.5f;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }
void Show(const Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void Dog_WaypointsManager::OnCreate() {
  AllWaypoints.clear();
  // Yard is here the manager's own list of place numbers, not the script's alias above. Each
  // ordered pair gets a walk, so 1, 2, 3 would give six, with 1-2 and 2-1 built separately because
  // they bow to opposite sides.
  for (int from : Yard)
    for (int to : Yard)
      if (from != to) AddWalk(from, to);
  // The chain is walked one way: 1, 2, 3 would add 1-2 and 2-3 only. Starting at index 1 makes an
  // empty or one-place chain add nothing.
  for (size_t i = 1; i < Chain.size(); ++i) AddWalk(Chain[i - 1], Chain[i]);
}

Object* Dog_WaypointsManager::Place(int number) const {
  const std::string name = std::to_string(number);
  // A place is found by its object's name, which must be the bare number, such as "7".
  for (const Ref<Object>& place : Places)
    if (place && place->Name() == name) return place.Get();
  return nullptr;
}

void Dog_WaypointsManager::AddWalk(int from, int to) {
  Object* a = Place(from);
  Object* b = Place(to);
  // A walk with a missing end is left out silently; the warning comes when Walk asks for it.
  if (!a || !b) return;
  glm::vec3 start = a->GetTransform().Position();
  glm::vec3 end = b->GetTransform().Position();
  glm::vec3 along = end - start;
  // The side vector is as long as the walk on the ground, so longer walks bow out further. From
  // (0,0,0) to (4,0,0) it is (0,0,4), and the middle point becomes (2, 0, 4 * kBow).
  glm::vec3 side{-along.z, 0, along.x};  // a quarter turn about y: the walk bows to its left
  glm::vec3 middle = (start + end) * 0.5f + side * kBow;
  // The last steps come from behind the place, turned as the place is turned, so that the dog
  // ends every walk facing the camera (or three-quarters to it, his long back in view) with his
  // nose over the thing he came to.
  glm::vec3 approach = end + b->GetTransform().TransformDirection(glm::vec3(0, 0, kApproach));
  AllWaypoints.push_back(
      {"WayPoint_" + std::to_string(from) + "-" + std::to_string(to), {start, middle, approach, end}});
}

std::vector<glm::vec3> Dog_WaypointsManager::GetWaypoints(std::string_view name) const {
  for (const Path& path : AllWaypoints)
    if (path.name == name) return path.points;
  // An unknown name gives an empty list, which Walk takes as a missing path.
  return {};
}

void Dog::OnCreate() {
  // Taken here rather than at start: a revisit puts the dog to sleep from the script's start,
  // which may come before the dog's own.
  myAnimator = GetComponent<Animator>();
}

void Dog::OnDestroy() {
  StopAllTasks();
  // The search sound loops without end, so it has to be stopped along with the dog.
  dog_search_.Stop();
}

// Placing the dog moves his parent when he has one, the same object that Walk carries along the
// path, so placing and walking work on one transform.
Transform& Dog::Mover() const {
  Object* parent = GetObject().Parent();
  return parent ? parent->GetTransform() : GetTransform();
}

void Dog::Trigger(const char* name) {
  if (myAnimator) myAnimator->SetTrigger(name);
}

void Dog::Bark() {
  // Barks are dropped, not saved up, from StartDigging until OnEndDiggingAnimEvent has reported to
  // the yard.
  if (!isDigging) Trigger("Bark");
}

void Dog::BarkAgree() {
  if (!isDigging) Trigger("BarkAgree");
}

void Dog::StartSearching() { Trigger("Search"); }

void Dog::StartDigging() {
  Trigger("StartDigging");
  isDigging = true;
}

void Dog::Happy() { Trigger("Happy"); }
void Dog::TakePlate() { Trigger("TakePlate"); }
void Dog::GoToWell() { Trigger("GoToWell"); }

void Dog::KolodecVoda(int count) {
  // The first helping swaps the bowl in his mouth for the Water object; later ones replay its
  // drinking clip from the start.
  if (count == 1) {
    if (Water) Water->GetObject().SetActive(true);
    Show(Plate, false);
    if (Water) Water->Play("Appear");
  } else if (Water) {
    Water->Play("Drink", true);
  }
  // The count is set before the trigger, so that the state machine already has the new value when
  // it reacts.
  if (myAnimator) myAnimator->SetFloat("Helping", static_cast<float>(count));
  Trigger("KolodecVoda");
}

void Dog::VidroDown() {
  Trigger("Vidro");
  Show(Vidro, true);
}

void Dog::GoFromWell() {
  Show(Plate, true);
  Show(PlateWater, true);
  if (Water) Water->GetObject().SetActive(false);
  // This is the trigger GoToWell sets as well; which way he goes depends on the state he is in.
  Trigger("GoToWell");
}

void Dog::Sleep() {
  Show(BoneClone, false);
  Show(Bone, true);
  Show(Plate, false);
  Show(PlateClone, false);
  Show(DogsPlate, false);
  Show(WaterSleep, true);
  // Props, place and clip are all set outright, so the sleeping scene does not depend on which
  // steps came before.
  if (SleepParent) {
    Mover().SetPosition(SleepParent->GetTransform().Position());
    Mover().SetEuler(SleepParent->GetTransform().Euler());
  }
  if (myAnimator) myAnimator->Play("Sleep");
  Sound("dog_sleep");
}

void Dog::ShowBone() { Show(Bone, true); }

void Dog::OnStartSedIdleAnimEvent() { Sound("dog_sad_idle_sound"); }
void Dog::OnAgree1AnimEvent() { Sound("dog_agree_sound_1"); }
void Dog::OnAgree2AnimEvent() { Sound("dog_agree_sound_2"); }
void Dog::OnAgree3AnimEvent() { Sound("dog_agree_sound_3"); }

void Dog::OnStartSearchAnimEvent() {
  // The clip may raise this event again while the loop is still sounding; a second start would lay
  // one loop over another and lose the handle of the first.
  if (dog_search_.IsPlaying()) return;
  dog_search_ = AudioControllerBase::Play(std::vector<std::string>{"dog_search_sound"})
                    .Group(static_cast<int>(StreamGroup::FX))
                    .Intervals({0, kSearchPause})
                    .Volume(kSearchVolume)
                    .Loop(true)
                    .Start();
}

void Dog::OnStepAnimEvent() {
  AudioControllerBase::Play(std::vector<std::string>{"dog_step_sound"})
      .Group(static_cast<int>(StreamGroup::FX))
      .Volume(kStepVolume)
      .Pitch(kStepPitch)
      .Start();
}

void Dog::Walk(const std::string& name, std::function<void()> arrived) {
  std::vector<glm::vec3> points;
  if (dog_WaypointsManager) points = dog_WaypointsManager->GetWaypoints(name);
  Object* carrier = GetObject().Parent();
  // A path needs two points, and the tween moves the parent, not the dog himself. If either is
  // missing, the arrival is reported at once so that the story goes on; the callback then runs
  // before Walk returns.
  if (points.size() < 2 || !carrier) {
    Log::Warning("The dog has no walk " + name + "; he stays where he is");
    if (arrived) arrived();
    return;
  }
  PathOptions options;
  options.world = true;
  // With this set, kWalkSpeed is a speed and not a duration, so longer walks take longer.
  options.by_speed = true;
  auto& tween =
      Tweens::Get().Add(std::make_unique<PathTween>(*carrier, std::move(points), kWalkSpeed, options));
  tween.SetTarget(this);
  tween.OnComplete(std::move(arrived));
}

void Dog::ArrivalTrigger() {
  Yard* yard = Yard::instance();
  int count = yard ? yard->CompletePathCount : 0;
  // The arrivals alternate by the parity of finished paths: count 0 gives StopAgree, 1 gives
  // StopBark, 2 StopAgree again. Without a yard the count is 0.
  Trigger(count % 2 == 1 ? "StopBark" : "StopAgree");
}

void Dog::OnEndSearchAnimEvent() {
  Yard* yard = Yard::instance();
  // Once all paths are done, the end of a search starts no further walk.
  if (!yard || yard->CompletePathCount >= yard->pathCount) return;
  // The walk ends many frames later, so the callback holds a Ref and checks it instead of relying
  // on this.
  Ref<Dog> self(this);
  Walk("WayPoint_" + std::to_string(yard->PathFrom) + "-" + std::to_string(yard->PathTo), [self] {
    if (!self) return;
    self->dog_search_.Stop();
    // The trigger is chosen before the end of the path is reported, so it goes by the count as it
    // stood on arrival.
    self->ArrivalTrigger();
    self->OnEndPathMoving();
  });
  OnStartPathMoving();
}

void Dog::OnStartDiggingAnimEvent() {
  if (Yard* yard = Yard::instance()) yard->StartDigging();
}

void Dog::OnEndPartDiggingAnimEvent() {
  if (Yard* yard = Yard::instance()) yard->EndPartDigging();
}

void Dog::OnEndDiggingAnimEvent() {
  if (Yard* yard = Yard::instance()) yard->OnEndDigging();
  // The flag falls only after the yard has been told, so a bark asked for from within OnEndDigging
  // is still dropped.
  isDigging = false;
}

void Dog::OnStartHappyAnimEvent() {
  Sound("dog_happy_sound");
  if (Yard* yard = Yard::instance()) yard->StartHappyReaction();
}

void Dog::OnEndTakeBoneAnimEvent() {
  Yard* yard = Yard::instance();
  if (!yard) return;
  Ref<Dog> self(this);
  Walk("WayPoint_" + std::to_string(yard->PathFrom) + "-" + std::to_string(yard->PathTo), [self] {
    if (self) self->Trigger("PutBone");
  });
  OnStartPathMoving();
}

void Dog::OnPutBoneAnimEvent() { Sound("dog_putbone_sound"); }

void Dog::OnEndPutBoneAnimEvent() {
  if (BoneClone && Bone) {
    // Where it left his mouth, lying flat on the ground where the scene keeps the laid bone.
    Transform& laid = BoneClone->GetTransform();
    glm::vec3 at = Bone->GetTransform().Position();
    laid.SetPosition({at.x, laid.Position().y, at.z});
    laid.SetEuler({0, Bone->GetTransform().Euler().y, 0});
  }
  Show(BoneClone, true);
  Show(Bone, false);
  Yard* yard = Yard::instance();
  // The turn after laying the bone depends on where he came from: right from place 2, left from
  // any other place or without a yard.
  Trigger(yard && yard->PathFrom == 2 ? "BoneRight" : "BoneLeft");
}

void Dog::OnEndBoneAnimEvent() {
  Yard* yard = Yard::instance();
  FadeCameraSprite* darkness = FadeCameraSprite::Instance();
  // The screen darkens first and then fades back to clear, and the dog is moved to the start of
  // his walk in this same call, so his jump there falls at the dark end of the fade.
  if (darkness) darkness->ChangeA(kPlateDarkness);
  if (yard && yard->CameraAnim) yard->CameraAnim->Play("PlateInteract");
  if (darkness) darkness->FadeSetA(0, kPlateBrighten);
  const char* name = "WayPoint_0-6";
  std::vector<glm::vec3> points;
  if (dog_WaypointsManager) points = dog_WaypointsManager->GetWaypoints(name);
  // The first point of a path is its starting place, so he stands exactly where the walk below
  // begins.
  if (!points.empty()) Mover().SetPosition(points.front());
  Mover().SetLocalEuler(kPlateWalkTurn);
  if (myAnimator) myAnimator->Play("Search_Walk");
  Ref<Dog> self(this);
  Walk(name, [self] {
    if (!self) return;
    self->ArrivalTrigger();
    if (Yard* y = Yard::instance()) y->StartInteractWithPlate();
    Show(self->PlateClone, false);
    Show(self->Plate, true);
    // The bowl stays where it stood until his clip picks it up.
    DogYard_HeldProp* held = self->Plate ? self->Plate->GetComponent<DogYard_HeldProp>() : nullptr;
    if (held && self->PlateClone) held->SetDownAt(self->PlateClone->GetTransform());
  });
  // This bowl stands at the spot during the walk; on arrival the callback swaps it for the Plate
  // he can pick up.
  Show(PlateClone, true);
}

void Dog::OnTakePlateAnimEvent() {
  Sound("dog_take_plate");
  if (DogYard_HeldProp* held = Plate ? Plate->GetComponent<DogYard_HeldProp>() : nullptr) held->PickUp();
}

void Dog::OnPutPlateAnimEvent() {
  Sound("dog_take_plate");
  if (DogYard_HeldProp* held = Plate ? Plate->GetComponent<DogYard_HeldProp>() : nullptr) held->SetDown();
}

void Dog::OnEndTakePlateAnimEvent() {
  Yard* yard = Yard::instance();
  if (!yard) return;
  Ref<Dog> self(this);
  Walk("WayPoint_" + std::to_string(yard->PathFrom) + "-" + std::to_string(yard->PathTo), [self] {
    if (!self) return;
    self->Trigger("PutPlate");
    Yard* y = Yard::instance();
    if (!y) return;
    // PathTo is read on arrival, so it must keep its value during the walk. Places 7, 8 and 9 each
    // report to a step of the yard; a walk to any other place ends with the trigger alone.
    switch (y->PathTo) {
      case 7:
        y->EndMovingToDark();
        break;
      case 8:
        y->EndMovingToWell();
        break;
      case 9:
        y->EndMovingFromWell();
        break;
      default:
        break;
    }
  });
}

void Dog::OnStartDrinkingAnimEvent() { Sound("dog_drink"); }

void Dog::OnDropWaterAnimEvent() {
  Show(PlateWater, true);
  Show(DropWaterPartcle, true);
}

void Dog::OnVedroFallDogAnimEvent() {
  Sound("vedro_fall_dog");
  Sound("dog_sad_idle_sound");
}

void Dog::OnDogVedroAnimEvent() { Sound("dog_vidro"); }
void Dog::OnVedroOutAnimEvent() { Sound("vidro_out"); }

void Dog::OnEndVidroDownAnimEvent() {
  Show(VidroClone, true);
  Show(Vidro, false);
  if (Yard* yard = Yard::instance()) yard->EndInteractWithBucket();
}

void DogYard_HeldProp::OnStart() {
  // If the holder or its bone is not found, bone_ stays empty, and SetDown, SetDownAt and PickUp
  // then do nothing.
  if (!Holder) return;
  Object* bone = Holder->FindDeep(BoneName);
  if (!bone) return;
  // The prop keeps its world pose while it changes parent, so the way it sits against the bone at
  // this moment becomes the grip. The local values must be read after this line, when they are
  // relative to the bone.
  GetObject().SetParent(bone, true);
  bone_ = Ref<Object>(bone);
  Transform& t = GetObject().GetTransform();
  held_position_ = t.LocalPosition();
  held_rotation_ = t.LocalRotation();
  held_scale_ = t.LocalScale();
}

void DogYard_HeldProp::SetDown() {
  if (!bone_ || set_down_) return;
  Transform& t = GetObject().GetTransform();
  glm::vec3 here = t.Position();
  glm::vec3 ahead = t.Rotation() * glm::vec3(0, 0, 1);
  // Only the turn about y is kept and any tilt from the mouth is dropped: ahead along +z gives 0
  // degrees, along +x 90.
  float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
  const Transform* nearest = nullptr;
  // Starting from Reach rules out spots further away. With a Reach of 1, spots at 1.2 and 0.6 give
  // the second. A spot exactly at Reach still counts, and of two equally near the later one wins.
  float best = Reach;
  for (const Ref<Object>& spot : Spots) {
    if (!spot) continue;
    glm::vec3 d = spot->GetTransform().Position() - here;
    // Height is left out, since the prop is still up in the mouth while the spots may lie on the
    // ground.
    float along_ground = glm::length(glm::vec2(d.x, d.z));
    if (along_ground <= best) {
      best = along_ground;
      nearest = &spot->GetTransform();
    }
  }
  if (nearest) {
    SetDownAt(*nearest);
    return;
  }
  // With no spot in reach it lies straight below, at height 0, keeping its own turn.
  Lay(glm::vec3(here.x, 0, here.z), yaw);
}

void DogYard_HeldProp::SetDownAt(const Transform& spot) {
  // Unlike SetDown, this also works on a prop that already lies somewhere, and moves it to the new
  // spot.
  if (!bone_) return;
  Lay(spot.Position(), spot.Euler().y);
}

void DogYard_HeldProp::Lay(glm::vec3 position, float yaw) {
  Transform& t = GetObject().GetTransform();
  // The world scale is read while the prop still hangs on the bone. Without a parent, local scale
  // equals world scale, so writing it back keeps the prop's size.
  glm::vec3 scale = t.LossyScale();
  GetObject().SetParent(nullptr, true);
  t.SetPosition(position);
  t.SetEuler(glm::vec3(0, yaw, 0));
  t.SetLocalScale(scale);
  set_down_ = true;
}

void DogYard_HeldProp::PickUp() {
  if (!bone_ || !set_down_) return;
  // The world pose need not be kept, because the three saved values put the prop back in its first
  // grip, wherever it was lying.
  GetObject().SetParent(bone_.Get(), false);
  Transform& t = GetObject().GetTransform();
  t.SetLocalPosition(held_position_);
  t.SetLocalRotation(held_rotation_);
  t.SetLocalScale(held_scale_);
  set_down_ = false;
}

}  // namespace engine
