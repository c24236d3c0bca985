#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/bedtime/bedtime_bear.h"
#include "locations/bear_house/bedtime/bedtime_girl.h"
#include "locations/bear_house/bedtime/bedtime_story.h"
#include "locations/bear_house/bedtime/bedtime_tv.h"
#include "locations/bear_house/bedtime/candlestick.h"
#include "locations/bear_house/bedtime/tidy_up_props.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"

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
  r.Register<SceneManager_GrumokHouse_FirstFlour_Sleeep>("SceneManager_GrumokHouse_FirstFlour_Sleeep");
  r.Register<GameCharacter_Pirta_FirstFlour>("GameCharacter_Pirta_FirstFlour");
  r.Register<GameCharacter_Bear_Sleep>("GameCharacter_Bear_Sleep");
  r.Register<GameCharacter_Bear_FireCandles>("GameCharacter_Bear_FireCandles");
  r.Register<InteractiveObject_Candlestick>("InteractiveObject_Candlestick");
  r.Register<InteractiveObject_Plant>("InteractiveObject_Plant");
  r.Register<InteractiveObject_Window>("InteractiveObject_Window");
  r.Register<InteractiveObject_Washstand>("InteractiveObject_Washstand");
  r.Register<InteractiveObject_Cupboard>("InteractiveObject_Cupboard");
  r.Register<InteractiveObject_Metronome>("InteractiveObject_Metronome");
  r.Register<InteractiveObject_TV_Sleep>("InteractiveObject_TV_Sleep");
  r.Register<BedtimeTvLights>("BedtimeTvLights");
  r.Register<InteractiveObject_Pult>("InteractiveObject_Pult");
}

}  // namespace engine
