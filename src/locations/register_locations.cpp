#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"
#include "locations/bear_house/living_room/chess_and_cups.h"
#include "locations/bear_house/living_room/living_room_characters.h"
#include "locations/bear_house/living_room/living_room_lamp.h"
#include "locations/bear_house/living_room/living_room_story.h"
#include "locations/bear_house/living_room/living_room_tv.h"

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
  r.Register<SceneManager_GrumokHouse_FirstFlour_Lodge>("SceneManager_GrumokHouse_FirstFlour_Lodge");
  r.Register<GameCharacter_LivingRoom_Bear>("GameCharacter_LivingRoom_Bear");
  r.Register<GameCharacter_LivingRoom_Tiger>("GameCharacter_LivingRoom_Tiger");
  r.Register<InteractiveObject_ChessBoard>("InteractiveObject_ChessBoard");
  r.Register<InteractiveObject_ChessInteract>("InteractiveObject_ChessInteract");
  r.Register<InteractiveObject_CofeeTable>("InteractiveObject_CofeeTable");
  r.Register<InteractiveObject_Cup>("InteractiveObject_Cup");
  r.Register<InteractiveObject_TV>("InteractiveObject_TV");
  r.Register<InteractiveObject_TV_LivingRoom>("InteractiveObject_TV_LivingRoom");
  r.Register<LivingRoomTvScreen>("LivingRoomTvScreen");
  r.Register<InteractiveObject_Lamp_FirstFlour>("InteractiveObject_Lamp_FirstFlour");
}

}  // namespace engine
