#include "locations/register_locations.h"

#include "engine/scene/component_registry.h"
#include "locations/bear_house/first_floor_episodes.h"
#include "locations/bear_house/kitchen/carrots_and_fridge.h"
#include "locations/bear_house/kitchen/hat_and_lamp.h"
#include "locations/bear_house/kitchen/kitchen_hare.h"
#include "locations/bear_house/kitchen/kitchen_help_markers.h"
#include "locations/bear_house/kitchen/kitchen_story.h"
#include "locations/bear_house/kitchen/toys.h"
#include "locations/van_hollow/hollow/hollow_story.h"
#include "locations/van_hollow/hollow/lamp_and_calendar.h"
#include "locations/van_hollow/hollow/mushrooms_and_nuts.h"
#include "locations/van_hollow/hollow/photo_cards.h"
#include "locations/van_hollow/hollow/squirrels.h"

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
  r.Register<SceneSquirrelHollowManager>("SceneSquirrelHollowManager");
  r.Register<GameCharacter_Squirrel_Left>("GameCharacter_Squirrel_Left");
  r.Register<GameCharacter_Squirrel_Right>("GameCharacter_Squirrel_Right");
  r.Register<InteractiveObject_Dragable_Mushroom>("InteractiveObject_Dragable_Mushroom");
  r.Register<InteractiveObject_Dragable_Nut>("InteractiveObject_Dragable_Nut");
  r.Register<BucketPineconesAndMushrooms>("BucketPineconesAndMushrooms");
  r.Register<InteractiveObject_PhotoCard>("InteractiveObject_PhotoCard");
  r.Register<InteractiveObject_SquirrelsLamp>("InteractiveObject_SquirrelsLamp");
  r.Register<InteractiveObject_Calendar>("InteractiveObject_Calendar");
}

}  // namespace engine
