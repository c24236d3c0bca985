/*
 * Opens and closes a window of circles and a simpler panel, keeping the small banner hidden
 * meanwhile. ActiveWindow() and DisableWindow() undo each other's work on the object, the back
 * button, the banner and the background listener, and tell the map's manager of the change. A
 * background press and the back key both end in DisableWindow().
 */
#include "game/map/game_location_window.h"

#include "engine/input/input.h"
#include "game/core/small_banner.h"
#include "game/map/locations_scene_manager.h"

namespace engine {

void GameLocation_BaseWindow::ActiveWindow() {
  GetObject().SetActive(true);
  if (Object* back = UIBtnBack.Get()) back->SetActive(false);
  SmallBanner::Hide();
  if (LocationsSceneManager* map = LocationsSceneManager::Instance()) map->OpenLocationWindow();
  StartTask(ArmBackground());
}

Task GameLocation_BaseWindow::ArmBackground() {
  co_await Seconds(kArmDelay);
  ClickableComponent* background = Background.Get();
  // Without the Contains() test, a second ActiveWindow() with no close in between would add the
  // listener twice.
  if (background &&
      !background->OnPointerDownEvent.Contains(this, &GameLocation_BaseWindow::OnBackgroundDown))
    background->OnPointerDownEvent.Add(this, &GameLocation_BaseWindow::OnBackgroundDown);
}

void GameLocation_BaseWindow::DisableWindow() {
  // Ends a wait still running in ArmBackground(): a window closed within 0.1 seconds would
  // otherwise gain its listener after the removal below.
  StopAllTasks();
  if (Object* back = UIBtnBack.Get()) back->SetActive(true);
  if (LocationsSceneManager* map = LocationsSceneManager::Instance()) map->CloseLocationWindow();
  if (ClickableComponent* background = Background.Get())
    background->OnPointerDownEvent.Remove(this, &GameLocation_BaseWindow::OnBackgroundDown);
  SmallBanner::Show();
  GetObject().SetActive(false);
}

void GameLocation_BaseWindow::OnBackgroundDown(PointerEventData& /*e*/) { DisableWindow(); }

void GameLocation_BaseWindow::OnUpdate() {
  if (Input::Get().KeyDown(platform::Key::Back)) DisableWindow();
}

void GameLocation_BaseParent::Activate() {
  SmallBanner::Hide();
  if (Object* panel = _panel.Get()) panel->SetActive(true);
}

void GameLocation_BaseParent::Deactivate() {
  SmallBanner::Show(platform::BannerPosition::Undefined);
  if (Object* panel = _panel.Get()) panel->SetActive(false);
}

}  // namespace engine
