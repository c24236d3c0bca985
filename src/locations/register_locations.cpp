#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"
#include "locations/girl_house/dog_yard/dig_holes.h"
#include "locations/girl_house/dog_yard/dog.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"
#include "locations/girl_house/dog_yard/well_and_lantern.h"
#include "locations/girl_house/dog_yard/yard_camera.h"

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
  r.Register<SceneManager_PirtaHome_Dog>("SceneManager_PirtaHome_Dog");
  r.Register<GameCharacter_Dog>("GameCharacter_Dog");
  r.Register<Dog_WaypointsManager>("Dog_WaypointsManager");
  r.Register<DogYard_HeldProp>("DogYard_HeldProp");
  r.Register<DogYard_Camera>("DogYard_Camera");
  r.Register<InteractiveObject_DigHole>("InteractiveObject_DigHole");
  r.Register<InteractiveObject_DigHelper>("InteractiveObject_DigHelper");
  r.Register<DigHole_Tutorial>("DigHole_Tutorial");
  r.Register<InteractiveObject_Lamp>("InteractiveObject_Lamp");
  r.Register<InteractiveObject_Well>("InteractiveObject_Well");
}

}  // namespace engine
