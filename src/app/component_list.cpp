/*
 * Binds the class names used in scene data to C++ types in the shared ComponentRegistry. Classes
 * are registered here one by one or, for the UI, framework, bundle and location groups, by
 * functions that receive the same registry. Game's constructor runs this before Boot builds the
 * first scene, and that order matters because a scene can only use names that are already known. A
 * new component that scenes place needs a line here or in one of those group functions.
 */
#include "app/component_list.h"

#include "app/linker_content.h"

#include "content/bundles/bundle_components.h"
#include "content/localization/lang_button.h"
#include "content/localization/lang_toggle.h"
#include "content/localization/language_text_key.h"
#include "content/localization/sliding_panel.h"
#include "content/sound/audio_toggle.h"
#include "content/sound/button_click_sound.h"
#include "engine/animation/animator.h"
#include "engine/animation/simple_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/point_light_component.h"
#include "engine/render/scene_look.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_components.h"
#include "framework/ui/framework_components.h"
#include "game/core/game_scene_manager.h"
#include "game/core/game_user_activity_manager.h"
#include "game/core/global_game_manager.h"
#include "game/effects/dead_time.h"
#include "game/effects/particle_tester.h"
#include "game/effects/success_particle.h"
#include "game/effects/video_player_manager.h"
#include "game/hints/finger.h"
#include "game/hints/test.h"
#include "game/input/clickable_component.h"
#include "game/input/dragable_component.h"
#include "game/input/dragable_object_component.h"
#include "game/input/event_relays.h"
#include "game/input/interactive_object.h"
#include "game/input/raycast_system.h"
#include "game/input/scratchable_component.h"
#include "game/input/swipe_click_component.h"
#include "game/input/swipe_component.h"
#include "game/map/game_location_base.h"
#include "game/map/game_location_buttons.h"
#include "game/map/game_location_circle.h"
#include "game/map/game_location_window.h"
#include "game/map/locations_scene_manager.h"
#include "game/map/map_characters.h"
#include "game/masks/m_hole_painter2.h"
#include "game/masks/mask_alpha.h"
#include "game/menu/animation_button.h"
#include "game/menu/main_menu_controller.h"
#include "game/menu/play_button.h"
#include "game/pool/pool_manager.h"
#include "game/progress/restart_player_prefs.h"
#include "game/scene/camera_aspect_controll.h"
#include "game/scene/fade_camera_sprite.h"
#include "game/scene/help_markers_manager.h"
#include "game/scene/highlighter_component.h"
#include "game/tasks/tasks_manager.h"
#include "game/tasks/tasks_manager_item.h"
#include "locations/register_locations.h"
#include "services/notifications/notification_builder.h"
#include "services/rate_me/close_button.h"
#include "services/rate_me/panel_script.h"
#include "services/rate_me/rate_button_script.h"
#include "services/rate_me/star_script.h"
#include "services/rate_me/text_script.h"
#include "services/tester/hidden_information.h"
#include "services/version_check/update_app_button.h"

namespace engine {

void RegisterComponents() {
  // The flag outlives the call, so a second call returns before it touches the registry. It is
  // raised before the registrations start, which means that a nested call would return at once as
  // well.
  static bool done = false;
  if (done) return;
  done = true;
  // r is passed on to the group functions below, so that their names land in the same table as the
  // ones registered here.
  ComponentRegistry& r = ComponentRegistry::Get();
  // Drawing
  r.Register<Camera>("Camera");
  // The string is the key that scene data spells out, and the template argument is the type it
  // stands for. The animatable names, such as "MeshRenderer.tint.r", begin with the same word but
  // live in a separate table: a component registered here has no animatable floats until they are
  // listed there too.
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  r.Register<SceneLook>("SceneLook");
  // The key need not equal the type's name: PointLightSource is "PointLight" in scene data. Its
  // animatable float follows the key, as "PointLight.Intensity", so the two should be changed
  // together.
  r.Register<PointLightSource>("PointLight");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<BlobShadow>("BlobShadow");
  r.Register<LineRenderer>("LineRenderer");
  r.Register<ParticleEmitter>("ParticleEmitter");
  // Sound
  r.Register<AudioSource>("AudioSource");
  r.Register<AudioListener>("AudioListener");
  // Touch
  r.Register<BoxCollider>("BoxCollider");
  r.Register<SphereCollider>("SphereCollider");
  r.Register<MeshCollider>("MeshCollider");
  // The 2D colliders are types of their own with their own keys, so "BoxCollider" and
  // "BoxCollider2D" in scene data cannot be swapped for each other.
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<CircleCollider2D>("CircleCollider2D");
  r.Register<PolygonCollider2D>("PolygonCollider2D");
  // Screen-space UI: canvases, rectangles, images, texts, buttons, toggles, fields, scrolling, layouts
  ui::RegisterUiComponents(r);
  // Motion
  r.Register<Animator>("Animator");
  r.Register<Animation>("Animation");
  r.Register<TweenAnimation>("TweenAnimation");
  // The framework's services: the fade curtain's template, the runtime UI builder's toggles
  RegisterFrameworkComponents(r);
  // Languages: the flag button and labels that follow the current language
  r.Register<LangButton>("LangButton");
  r.Register<LangToggle>("LangToggle");
  // The qualifier matters: inside this namespace a plain SlidingPanel would mean the base class
  // engine::SlidingPanel. The Linker class derives from it, so code that works with the base
  // accepts the object a scene places. The key leaves the namespace out, and the next line follows
  // the same pattern.
  r.Register<Linker::SlidingPanel>("SlidingPanel");
  r.Register<Linker::LanguageTextKey>("LanguageTextKey");
  r.Register<LanguageText>("LanguageText");
  // Bundle content on screen: load progress, pictures from bundles, the refresh button
  RegisterBundleComponents(r);
  // Content: the click sound of buttons and the sound settings' toggles
  r.Register<ButtonClickSound>("ButtonClickSound");
  r.Register<AudioToggle>("AudioToggle");
  // The game framework
  r.Register<tutorials::Finger>("Finger");
  r.Register<tutorials::Test>("Test");
  r.Register<DeadTime>("DeadTime");
  r.Register<SuccessParticle>("SuccessParticle");
  r.Register<VideoPlayerManager>("VideoPlayerManager");
  r.Register<PoolManager>("PoolManager");
  r.Register<TasksManager>("TasksManager");
  r.Register<TasksManagerItem>("TasksManagerItem");
  // The game framework: the caster under the finger, taps, drags, swipes and scratches, the
  // activity tracker and the progress controls
  r.Register<RaycastSystem>("RaycastSystem");
  r.Register<InteractiveObject>("InteractiveObject");
  r.Register<ClickableComponent>("ClickableComponent");
  // The spelling of a key is part of the scene format. "Dragable" here, like "Controll" and
  // "Flour" further down, has to match the scene data letter for letter; respelling one only in
  // this list would leave the scenes naming an unknown class.
  r.Register<DragableObjectComponent>("DragableObjectComponent");
  r.Register<DragableComponent>("DragableComponent");
  // The underscore belongs to the class name and to the key alike.
  r.Register<ObjectDrag_EventRelay>("ObjectDrag_EventRelay");
  r.Register<ObjectTrigger_EventRelay>("ObjectTrigger_EventRelay");
  r.Register<SwipeClickComponent>("SwipeClickComponent");
  r.Register<SwipeComponent>("SwipeComponent");
  r.Register<ScratchableComponent>("ScratchableComponent");
  r.Register<GameUserActivityManager>("GameUserActivityManager");
  // Registering a manager only makes its name known. It differs in this from the modules that
  // Game's constructor hands to SelfStartingModules, which run during boot whether or not a scene
  // mentions them.
  r.Register<GameSceneManager>("GameSceneManager");
  r.Register<GlobalGameManager>("GlobalGameManager");
  r.Register<RestartPlayerPrefs>("RestartPlayerPrefs");
  // The game's scene helpers: darkness, the camera's aspect fit, the lamp's pulse, help markers
  r.Register<FadeCameraSprite>("FadeCameraSprite");
  r.Register<CameraAspectControll>("CameraAspectControll");
  r.Register<HighlighterComponent>("HighlighterComponent");
  r.Register<HelpMarkerBase>("HelpMarkerBase");
  r.Register<HelpMarkerBase_Circle>("HelpMarkerBase_Circle");
  r.Register<HelpMarkersManager>("HelpMarkersManager");
  // The main menu and the map's figures
  r.Register<MainMenuController>("MainMenuController");
  r.Register<PlayButton>("PlayButton");
  r.Register<AnimationButton>("AnimationButton");
  r.Register<PreloadSceneManager>("PreloadSceneManager");
  r.Register<GameCharacter_PirtaMap>("GameCharacter_PirtaMap");
  r.Register<GameCharacter_TovelinaMap>("GameCharacter_TovelinaMap");
  r.Register<GameCharacter_WolfMap>("GameCharacter_WolfMap");
  r.Register<GameCharacter_ZaecMap>("GameCharacter_ZaecMap");
  // The groups in this list are for the reader. This key sits with the map's figures, yet it is a
  // name like the other GameLocation_ keys further down.
  r.Register<GameLocation_Bear>("GameLocation_Bear");
  // The location map's controller and its tutorial
  r.Register<LocationsSceneManager>("LocationsSceneManager");
  r.Register<LocationSceneTutorial>("LocationSceneTutorial");
  // The map's places, windows and story circles
  r.Register<GameLocation_Base>("GameLocation_Base");
  r.Register<GameLocation_MainMenu>("GameLocation_MainMenu");
  r.Register<GameLocation_PirtaHome_Dog>("GameLocation_PirtaHome_Dog");
  r.Register<GameLocation_PirtaHome_Location>("GameLocation_PirtaHome_Location");
  r.Register<GameLocation_UAZ>("GameLocation_UAZ");
  r.Register<GameLocation_SquirrelHollow>("GameLocation_SquirrelHollow");
  r.Register<GameLocation_RabbitHollow>("GameLocation_RabbitHollow");
  r.Register<GameLocation_BaseWindow>("GameLocation_BaseWindow");
  r.Register<GameLocation_BaseParent>("GameLocation_BaseParent");
  r.Register<GameLocation_BaseCircle>("GameLocation_BaseCircle");
  r.Register<GameLocation_KitchenCircle>("GameLocation_KitchenCircle");
  r.Register<GameLocation_LodgeCircle>("GameLocation_LodgeCircle");
  r.Register<GameLocation_SecondFlourCircle>("GameLocation_SecondFlourCircle");
  r.Register<GameLocation_PirtaHome_DogCircle>("GameLocation_PirtaHome_DogCircle");
  r.Register<GameLocation_PirtaHome_GoatCircle>("GameLocation_PirtaHome_GoatCircle");
  r.Register<GameLocation_PirtaHouseCircle>("GameLocation_PirtaHouseCircle");
  r.Register<GameLocation_BaseCircleAnim>("GameLocation_BaseCircleAnim");
  // The developers' particle browser
  r.Register<ParticleTester>("ParticleTester");
  // The rub-off masks
  r.Register<mHolePainter2>("mHolePainter2");
  r.Register<MaskAlpha>("MaskAlpha");
  r.Register<MaskAlphaPicture>("MaskAlphaPicture");
  // Local notifications as scenes describe them
  r.Register<NotificationBuilder>("NotificationBuilder");
  // The button that asks for a pending update
  r.Register<UpdateAppButton>("UpdateAppButton");
  // The rate-me dialogue's parts
  r.Register<rate_me::PanelScript>("PanelScript");
  r.Register<rate_me::StarScript>("StarScript");
  r.Register<rate_me::RateButtonScript>("RateButtonScript");
  r.Register<rate_me::CloseButton>("CloseButton");
  r.Register<rate_me::TextScript>("TextScript");
  // The testers' door
  r.Register<HiddenInformation>("HiddenInformation");
  // The places
  RegisterLocationComponents(r);
}

}  // namespace engine
