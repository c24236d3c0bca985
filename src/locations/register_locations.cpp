/*
 * Fills the component registry with the classes of the location scenes, so that a scene file that
 * names one of them can have it built. RegisterLocationComponents is the one entry point: it runs
 * straight down its list and hands the same registry to two helpers for the van scenes. Animation
 * state behaviours take another path and go to the shared StateBehaviours object, not to the
 * registry passed in. No component is created here, so the list must be in place before a location
 * scene loads.
 */
#include "locations/register_locations.h"

#include "engine/animation/state_behaviour.h"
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
#include "locations/bear_house/living_room/chess_and_cups.h"
#include "locations/bear_house/living_room/living_room_characters.h"
#include "locations/bear_house/living_room/living_room_lamp.h"
#include "locations/bear_house/living_room/living_room_story.h"
#include "locations/bear_house/living_room/living_room_tv.h"
#include "locations/bear_house/upper_floor/picture_game.h"
#include "locations/bear_house/upper_floor/upper_floor_girl.h"
#include "locations/bear_house/upper_floor/upper_floor_story.h"
#include "locations/girl_house/dog_yard/crank_paw.h"
#include "locations/girl_house/dog_yard/dig_holes.h"
#include "locations/girl_house/dog_yard/dog.h"
#include "locations/girl_house/dog_yard/dog_yard_story.h"
#include "locations/girl_house/dog_yard/well_and_lantern.h"
#include "locations/girl_house/dog_yard/yard_camera.h"
#include "locations/girl_house/goat_yard/apples_and_buckets.h"
#include "locations/girl_house/goat_yard/goat.h"
#include "locations/girl_house/goat_yard/goat_run.h"
#include "locations/girl_house/goat_yard/goat_run_panels.h"
#include "locations/girl_house/goat_yard/goat_story.h"
#include "locations/girl_house/house/bathroom_props.h"
#include "locations/girl_house/house/bedtime_props.h"
#include "locations/girl_house/house/gramophone.h"
#include "locations/girl_house/house/pig_guest.h"
#include "locations/girl_house/house/pirta_house_story.h"
#include "locations/van_hollow/hollow/hollow_story.h"
#include "locations/van_hollow/hollow/lamp_and_calendar.h"
#include "locations/van_hollow/hollow/mushrooms_and_nuts.h"
#include "locations/van_hollow/hollow/photo_cards.h"
#include "locations/van_hollow/hollow/squirrels.h"
#include "locations/van_hollow/van_body/med_kit_and_sausages.h"
#include "locations/van_hollow/van_body/oil_can_and_blanket.h"
#include "locations/van_hollow/van_body/van_body_story.h"
#include "locations/van_hollow/van_body/van_body_wolf.h"
#include "locations/van_hollow/van_salon/count_stars.h"
#include "locations/van_hollow/van_salon/salon_wolf.h"
#include "locations/van_hollow/van_salon/tape_recorder.h"
#include "locations/van_hollow/van_salon/van_salon_story.h"

namespace engine {

namespace {

// Takes the registry by reference and adds to the caller's own list, so a line moved from here
// into RegisterLocationComponents still puts its class under the same key in the same place.
// InteractiveObject_UAZBodyLamp here and InteractiveObject_CarLamp in the salon list are separate
// classes, and a scene file that means one cannot use the other's key.
void RegisterVanBodyComponents(ComponentRegistry& r) {
  r.Register<SceneManager_UAZ_Body>("SceneManager_UAZ_Body");
  r.Register<GameCharacter_Wolf_UAZ_Body>("GameCharacter_Wolf_UAZ_Body");
  r.Register<InteractiveObject_MedKit>("InteractiveObject_MedKit");
  r.Register<InteractiveObject_Sausages>("InteractiveObject_Sausages");
  r.Register<InteractiveObject_Dragable_BigEnema>("InteractiveObject_Dragable_BigEnema");
  r.Register<InteractiveObject_Plaide>("InteractiveObject_Plaide");
  r.Register<InteractiveObject_UAZBodyLamp>("InteractiveObject_UAZBodyLamp");
  r.Register<InteractiveObject_Wheelchair>("InteractiveObject_Wheelchair");
}

// Fills two places: the components go into `r`, while the two animation behaviours at the end go
// into StateBehaviours. A new class has to join the group of its own kind, since a behaviour is
// not a component and is not looked up among them.
void RegisterVanSalonComponents(ComponentRegistry& r) {
  r.Register<SceneManager_UAZ_Salon>("SceneManager_UAZ_Salon");
  r.Register<GameCharacter_Wolf_UAZ_Salon>("GameCharacter_Wolf_UAZ_Salon");
  // Class and key are both spelled MiningamesManager. The compiler checks the class name but not
  // the string, so a letter changed in the string alone would still build, yet would cut the class
  // off from scene files that hold the present key.
  r.Register<MiningamesManager>("MiningamesManager");
  r.Register<MinigameCountStarsGraphicContainer>("MinigameCountStarsGraphicContainer");
  r.Register<UIMG_InteractiveImage>("UIMG_InteractiveImage");
  r.Register<InteractiveObject_MinigameActivator_CountStars>(
      "InteractiveObject_MinigameActivator_CountStars");
  r.Register<InteractiveObject_TapeRecorder>("InteractiveObject_TapeRecorder");
  r.Register<InteractiveObject_CarLamp>("InteractiveObject_CarLamp");
  r.Register<InteractiveObject_Duck>("InteractiveObject_Duck");
  // StateBehaviours::Get() is reached without `r`, so this registration does not follow the
  // registry argument: a call with a second ComponentRegistry would still add the behaviour to
  // what Get() returns.
  StateBehaviours::Get().Register<WolfListenMusicAnimBehaviour>("WolfListenMusicAnimBehaviour");
  // This class does its own registering and is handed the StateBehaviours object, so the key it
  // uses does not appear in this list. Look inside the class before renaming it or searching for
  // its key.
  WolfStateControllAnimBehaviour::Register(StateBehaviours::Get());
}

}  // namespace

// Each string below repeats its class name letter for letter, odd spellings included, because the
// string is the key that scene files use. Renaming a class therefore takes two decisions: the
// template argument must follow the new name, while the string must stay as it is unless the scene
// files change with it. No key occurs twice, here or in the two helpers; keep it so when adding a
// line, because one key cannot stand for two classes.
void RegisterLocationComponents(ComponentRegistry& r) {
  r.Register<SceneManager_GrumokHouse_FirstFlour>("SceneManager_GrumokHouse_FirstFlour");
  r.Register<SceneManager_GrumokHouse_FirstFlour_Kitchen>("SceneManager_GrumokHouse_FirstFlour_Kitchen");
  r.Register<GameCharacter_Rabbit_Kitchen>("GameCharacter_Rabbit_Kitchen");
  r.Register<GameCharacter_Rabbit_Shadow_Kitchen>("GameCharacter_Rabbit_Shadow_Kitchen");
  r.Register<InteractiveObject_Dragable_Carrot>("InteractiveObject_Dragable_Carrot");
  r.Register<InteractiveObject_Refrigerator>("InteractiveObject_Refrigerator");
  r.Register<InteractiveObject_RefrigeratorBody>("InteractiveObject_RefrigeratorBody");
  // Bucket classes come in several kinds: this one, BucketPineconesAndMushrooms and
  // InteractiveObject_BigBucket further down. They are unrelated keys, so pick the one that the
  // scene at hand really uses.
  r.Register<InteractiveObject_Bucket>("InteractiveObject_Bucket");
  r.Register<InteractiveObject_Toy>("InteractiveObject_Toy");
  r.Register<InteractiveObject_Drum>("InteractiveObject_Drum");
  r.Register<InteractiveObject_Cylinder>("InteractiveObject_Cylinder");
  r.Register<InteractiveObject_Lamp_Kitchen>("InteractiveObject_Lamp_Kitchen");
  r.Register<SceneHelper_GrumokHouse_FirstFlour_Kitchen>("SceneHelper_GrumokHouse_FirstFlour_Kitchen");
  r.Register<InteractiveObject_BeeSwarm>("InteractiveObject_BeeSwarm");
  r.Register<InteractiveObject_Torch>("InteractiveObject_Torch");
  // The hollow's story script. Its squirrels and props reach it through
  // SceneSquirrelHollowManager::Instance, which is null until the script has woken, so a scene
  // that uses the hollow's props for the story needs this component as well.
  r.Register<SceneSquirrelHollowManager>("SceneSquirrelHollowManager");
  r.Register<GameCharacter_Squirrel_Left>("GameCharacter_Squirrel_Left");
  r.Register<GameCharacter_Squirrel_Right>("GameCharacter_Squirrel_Right");
  r.Register<InteractiveObject_Dragable_Mushroom>("InteractiveObject_Dragable_Mushroom");
  r.Register<InteractiveObject_Dragable_Nut>("InteractiveObject_Dragable_Nut");
  r.Register<BucketPineconesAndMushrooms>("BucketPineconesAndMushrooms");
  r.Register<InteractiveObject_PhotoCard>("InteractiveObject_PhotoCard");
  r.Register<PhotoRubHint>("PhotoRubHint");
  r.Register<SquirrelCheer>("SquirrelCheer");
  // Listens to the hollow's events and ends the evening when tapped. Without
  // SceneSquirrelHollowManager in the scene it still loads, but its taps do nothing, because the
  // handler asks the manager for leave first.
  r.Register<InteractiveObject_SquirrelsLamp>("InteractiveObject_SquirrelsLamp");
  // A separate component from the lamp above, with its own handler for the touch. It asks nothing
  // of the story, so an object that carries both glows at a touch even while the lamp may not yet
  // be put out.
  r.Register<LampGlowPulse>("LampGlowPulse");
  // Works without the hollow's story script: it keeps its own tap count and changes none of the
  // manager's flags.
  r.Register<InteractiveObject_Calendar>("InteractiveObject_Calendar");
  r.Register<SceneManager_PirtaHome_Dog>("SceneManager_PirtaHome_Dog");
  r.Register<GameCharacter_Dog>("GameCharacter_Dog");
  r.Register<Dog_WaypointsManager>("Dog_WaypointsManager");
  r.Register<DogYard_HeldProp>("DogYard_HeldProp");
  r.Register<DogYard_Camera>("DogYard_Camera");
  r.Register<DogYard_LightPool>("DogYard_LightPool");
  r.Register<InteractiveObject_DigHole>("InteractiveObject_DigHole");
  r.Register<InteractiveObject_DigHelper>("InteractiveObject_DigHelper");
  r.Register<DigHole_Tutorial>("DigHole_Tutorial");
  // The plain key InteractiveObject_Lamp belongs to this class alone. Other lamps carry a longer
  // key, such as InteractiveObject_Lamp_Kitchen or InteractiveObject_Lamp_FirstFlour, and the
  // short key does not stand in for them.
  r.Register<InteractiveObject_Lamp>("InteractiveObject_Lamp");
  r.Register<InteractiveObject_Well>("InteractiveObject_Well");
  r.Register<DogYard_CrankPaw>("DogYard_CrankPaw");
  r.Register<SceneManager_PirtaHome_Goat>("SceneManager_PirtaHome_Goat");
  r.Register<GameCharacter_Goat>("GameCharacter_Goat");
  r.Register<Goat_Walk>("Goat_Walk");
  r.Register<GoatYardGate>("GoatYardGate");
  r.Register<InteractiveObject_Apple>("InteractiveObject_Apple");
  r.Register<InteractiveObject_Dragable_UsedApple>("InteractiveObject_Dragable_UsedApple");
  r.Register<InteractiveObject_Tree>("InteractiveObject_Tree");
  r.Register<InteractiveObject_BigBucket>("InteractiveObject_BigBucket");
  r.Register<GoatBucketCores>("GoatBucketCores");
  r.Register<GoatFallenLeaves>("GoatFallenLeaves");
  r.Register<GOAT_RUN>("GOAT_RUN");
  r.Register<GameCharacter_Goat_Collider>("GameCharacter_Goat_Collider");
  r.Register<InteractiveObject_Barrier>("InteractiveObject_Barrier");
  r.Register<GameCharacter_Goat_TESTJUMP>("GameCharacter_Goat_TESTJUMP");
  r.Register<GoatHeadPanel>("GoatHeadPanel");
  r.Register<GoatRunCamera>("GoatRunCamera");
  r.Register<GoatGameOverPanel>("GoatGameOverPanel");
  // Registered in the same way as the one-line entries; the call is split only because of its
  // length, and the string still has to match the class name in full.
  r.Register<SceneManager_GrumokHouse_SecondFlour_BeforeSleep>(
      "SceneManager_GrumokHouse_SecondFlour_BeforeSleep");
  r.Register<GameCharacter_Pirta_SecondFlour>("GameCharacter_Pirta_SecondFlour");
  r.Register<InteractiveObject_Bed>("InteractiveObject_Bed");
  r.Register<InteractiveObject_Pencil>("InteractiveObject_Pencil");
  // A state behaviour among the components: it goes to StateBehaviours, so `r` never learns the
  // name CountBedJumps and a scene file cannot list it as a component.
  StateBehaviours::Get().Register<CountBedJumps>("CountBedJumps");
  r.Register<MainPictureController>("MainPictureController");
  r.Register<PictureElement>("PictureElement");
  r.Register<PictureDrawLine>("PictureDrawLine");
  // Both helpers write into the same `r`, so their keys share one set of names with the list
  // around them. Look there too before choosing a new key.
  RegisterVanBodyComponents(r);
  RegisterVanSalonComponents(r);
  r.Register<SceneManager_GrumokHouse_FirstFlour_Lodge>("SceneManager_GrumokHouse_FirstFlour_Lodge");
  r.Register<GameCharacter_LivingRoom_Bear>("GameCharacter_LivingRoom_Bear");
  r.Register<GameCharacter_LivingRoom_Tiger>("GameCharacter_LivingRoom_Tiger");
  r.Register<InteractiveObject_ChessBoard>("InteractiveObject_ChessBoard");
  r.Register<InteractiveObject_ChessInteract>("InteractiveObject_ChessInteract");
  r.Register<InteractiveObject_CofeeTable>("InteractiveObject_CofeeTable");
  r.Register<InteractiveObject_Cup>("InteractiveObject_Cup");
  // InteractiveObject_TV, InteractiveObject_TV_LivingRoom and InteractiveObject_TV_Sleep are three
  // registrations of three classes. Dropping one because another looks like it would leave its key
  // without a class.
  r.Register<InteractiveObject_TV>("InteractiveObject_TV");
  r.Register<InteractiveObject_TV_LivingRoom>("InteractiveObject_TV_LivingRoom");
  r.Register<LivingRoomTvScreen>("LivingRoomTvScreen");
  r.Register<InteractiveObject_Lamp_FirstFlour>("InteractiveObject_Lamp_FirstFlour");
  r.Register<LampStandIn>("LampStandIn");
  // Easily confused with SceneManager_PirtaHome_Dog and SceneManager_PirtaHome_Goat above: this
  // key says House, those say Home.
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
  // The key ends in Sleeep with three e's, as the class does. Keep both alike, and keep the string
  // as the scene files have it.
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
