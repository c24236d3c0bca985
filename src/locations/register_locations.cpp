#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"
#include "locations/girl_house/house/bathroom_props.h"
#include "locations/girl_house/house/bedtime_props.h"
#include "locations/girl_house/house/gramophone.h"
#include "locations/girl_house/house/pig_guest.h"
#include "locations/girl_house/house/pirta_house_story.h"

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
  r.Register<SceneManager_PirtaHouse>("SceneManager_PirtaHouse");
  r.Register<SceneManager_Bathroom>("SceneManager_Bathroom");
  r.Register<GameCharacter_Tovelina>("GameCharacter_Tovelina");
  r.Register<InteractiveObject_Gramophone>("InteractiveObject_Gramophone");
  r.Register<InteractiveObject_BathItem>("InteractiveObject_BathItem");
  r.Register<InteractiveObject_Towel>("InteractiveObject_Towel");
  r.Register<InteractiveObject_Bubble>("InteractiveObject_Bubble");
  r.Register<InteractiveObject_Tuman>("InteractiveObject_Tuman");
  r.Register<InteractiveObject_Shtorka>("InteractiveObject_Shtorka");
  r.Register<InteractiveObject_Book>("InteractiveObject_Book");
  r.Register<InteractiveObject_Chair>("InteractiveObject_Chair");
  r.Register<InteractiveObject_PirtaLamp>("InteractiveObject_PirtaLamp");
  r.Register<InteractiveObject_Door>("InteractiveObject_Door");
  r.Register<InteractiveObject_ABC>("InteractiveObject_ABC");
}

}  // namespace engine
