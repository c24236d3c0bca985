#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"
#include "locations/bear_house/upper_floor/picture_game.h"
#include "locations/bear_house/upper_floor/upper_floor_girl.h"
#include "locations/bear_house/upper_floor/upper_floor_story.h"
#include "locations/girl_house/goat_yard/apples_and_buckets.h"
#include "locations/girl_house/goat_yard/goat.h"
#include "locations/girl_house/goat_yard/goat_run.h"
#include "locations/girl_house/goat_yard/goat_run_panels.h"
#include "locations/girl_house/goat_yard/goat_story.h"

namespace engine {

void RegisterLocationComponents(ComponentRegistry& r) {
  r.Register<SceneManager_GrumokHouse_FirstFlour>("SceneManager_GrumokHouse_FirstFlour");
  r.Register<SceneManager_GrumokHouse_FirstFlour_Kitchen>("SceneManager_GrumokHouse_FirstFlour_Kitchen");
  r.Register<GameCharacter_Rabbit_Kitchen>("GameCharacter_Rabbit_Kitchen");
  r.Register<GameCharacter_Rabbit_Shadow_Kitchen>("GameCharacter_Rabbit_Shadow_Kitchen");
  r.Register<InteractiveObject_Dragable_Carrot>("InteractiveObject_Dragable_Carrot");
  r.Register<InteractiveObject_Refrigerator>("InteractiveObject_Refrigerator");
  r.Register<InteractiveObject_RefrigeratorBody>("InteractiveObject_RefrigeratorBody");
  r.Register<InteractiveObject_Bucket>("InteractiveObject_Bucket");
  r.Register<InteractiveObject_Toy>("InteractiveObject_Toy");
  r.Register<InteractiveObject_Drum>("InteractiveObject_Drum");
  r.Register<InteractiveObject_Cylinder>("InteractiveObject_Cylinder");
  r.Register<InteractiveObject_Lamp_Kitchen>("InteractiveObject_Lamp_Kitchen");
  r.Register<SceneHelper_GrumokHouse_FirstFlour_Kitchen>("SceneHelper_GrumokHouse_FirstFlour_Kitchen");
  r.Register<InteractiveObject_BeeSwarm>("InteractiveObject_BeeSwarm");
  r.Register<InteractiveObject_Torch>("InteractiveObject_Torch");
  r.Register<SceneManager_PirtaHome_Goat>("SceneManager_PirtaHome_Goat");
  r.Register<GameCharacter_Goat>("GameCharacter_Goat");
  r.Register<Goat_Walk>("Goat_Walk");
  r.Register<GoatYardGate>("GoatYardGate");
  r.Register<InteractiveObject_Apple>("InteractiveObject_Apple");
  r.Register<InteractiveObject_Dragable_UsedApple>("InteractiveObject_Dragable_UsedApple");
  r.Register<InteractiveObject_Tree>("InteractiveObject_Tree");
  r.Register<InteractiveObject_BigBucket>("InteractiveObject_BigBucket");
  r.Register<GOAT_RUN>("GOAT_RUN");
  r.Register<GameCharacter_Goat_Collider>("GameCharacter_Goat_Collider");
  r.Register<InteractiveObject_Barrier>("InteractiveObject_Barrier");
  r.Register<GameCharacter_Goat_TESTJUMP>("GameCharacter_Goat_TESTJUMP");
  r.Register<GoatHeadPanel>("GoatHeadPanel");
  r.Register<GoatGameOverPanel>("GoatGameOverPanel");
  r.Register<SceneManager_GrumokHouse_SecondFlour_BeforeSleep>(
      "SceneManager_GrumokHouse_SecondFlour_BeforeSleep");
  r.Register<GameCharacter_Pirta_SecondFlour>("GameCharacter_Pirta_SecondFlour");
  r.Register<InteractiveObject_Bed>("InteractiveObject_Bed");
  r.Register<InteractiveObject_Pencil>("InteractiveObject_Pencil");
  r.Register<MainPictureController>("MainPictureController");
  r.Register<PictureElement>("PictureElement");
  r.Register<PictureDrawLine>("PictureDrawLine");
}

}  // namespace engine
