/*
 * Runs two tap games of the living room: a chess match of six moves and the rubbing clean of cups.
 * Both talk to the rest of the room through the Lodge: the board reports its taps and the ends of
 * its clips there, and the cups begin to hint on the Lodge's signals. A pressed cup flies to the
 * scratch point, is rubbed, and flies home; the Lodge's IsClearingCup, held from press to landing,
 * keeps the other cups from starting. Board and cups both hang on the idle clock and must leave it
 * before they are destroyed.
 */
#include "locations/bear_house/living_room/chess_and_cups.h"

#include "content/sound/audio_controller.h"
#include "engine/core/rotation.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/core/game_scene_manager.h"
#include "game/core/game_user_activity_manager.h"
#include "locations/bear_house/living_room/living_room_story.h"
#include "locations/move_towards.h"

namespace engine {

namespace {
using Lodge = SceneManager_GrumokHouse_FirstFlour_Lodge;
using Board = InteractiveObject_ChessBoard;
using Cup = InteractiveObject_Cup;

// Indexed by the number of taps before the current one: the first tap (0) plays "TigerFirstMove",
// the sixth (5) "BearThirdMove".
constexpr const char* kMoves[] = {"TigerFirstMove", "BearFirstMove",  "TigerSecondMove",
                                  "BearSecondMove", "TigerThirdMove", "BearThirdMove"};
// Seconds a cleaned cup stays at the scratch point before it flies home.
constexpr float kReturnPause = 0.65f;
}  // namespace

void Board::OnStart() {
  GameUserActivityManager::Instance().NotActiveTimeLoop.Add(this, &Board::NotActiveTimeLoop);
  idle_hint_ = true;
  hintPulse = GetComponent<TweenAnimation>();
  animator = GetComponent<Animator>();
  if (Lodge* lodge = Lodge::Instance()) lodge->OnStartSleepState.Add(this, &Board::OnStartSleepState);
}

void Board::OnDestroy() {
  // The idle clock outlives the scene.
  if (idle_hint_ && GameUserActivityManager::Exists())
    GameUserActivityManager::Instance().NotActiveTimeLoop.Remove(this, &Board::NotActiveTimeLoop);
  InteractiveObject::OnDestroy();
}

void Board::NotActiveTimeLoop() {
  if (ControllEnabled && hintPulse) hintPulse->Restart();
}

void Board::OnStartSleepState() {
  StopAllTasks();
  if (Object* parent = GetObject().Parent()) parent->SetActive(false);
}

void Board::OnPointerDown(PointerEventData&) {
  if (!ControllEnabled) return;
  // k is the count before this tap, _clicks the count after it: on the sixth tap k is 5 while the
  // Lodge is told 6.
  const int k = _clicks++;
  if (k < 6 && animator) animator->Play(kMoves[k]);
  // No hint is wanted after the last move. Clearing idle_hint_ tells OnDestroy that the
  // subscription is already gone.
  if (k == 5) {
    if (hintPulse) hintPulse->Kill();
    if (idle_hint_)
      GameUserActivityManager::Instance().NotActiveTimeLoop.Remove(this, &Board::NotActiveTimeLoop);
    idle_hint_ = false;
  }
  if (Lodge* lodge = Lodge::Instance()) lodge->PlayChess(_clicks);
  // Locked last, so the lock holds whatever PlayChess does to ControllEnabled during the call.
  ControllEnabled = false;
}

void Board::OnEndAnimEvent() {
  if (Lodge* lodge = Lodge::Instance()) lodge->EndChessMoveAnimation(_clicks);
  // At MaxClicks the board stays locked here, so a further tap needs ControllEnabled set from
  // elsewhere.
  if (_clicks != MaxClicks) ControllEnabled = true;
}

// Without a _clickableComponent the cup can't be pressed and gives no hints; it still follows
// OnClearedCups and OnStartSleepState.
void Cup::OnCreate() {
  if (_clickableComponent) GameSceneManager::ControlStateUpdated().Add(this, &Cup::ControlStateUpdated);
  _hintPulse = GetComponent<TweenAnimation>();
  IsCanScratch = false;
  Lodge* lodge = Lodge::Instance();
  if (_clickableComponent) {
    _clickableComponent->OnPointerDownEvent.Add(this, &Cup::OnPress);
    _clickableComponent->Init();
    // The home pose is taken before any flight, as AfterClear brings the cup back to it.
    _startPos = GetTransform().Position();
    _startScale = GetTransform().LocalScale();
    _startRot = GetTransform().Euler();
    if (lodge) {
      lodge->OnPlayedChess.Add(this, &Cup::OnPlayedChess);
      lodge->OnShelfClicked.Add(this, &Cup::OnShelfClicked);
    }
  }
  if (lodge) {
    lodge->OnClearedCups.Add(this, &Cup::OnClearedCups);
    lodge->OnStartSleepState.Add(this, &Cup::OnStartSleepState);
  }
}

void Cup::OnDestroy() {
  StopAllTasks();
  if (_clickableComponent) _clickableComponent->OnPointerDownEvent.Remove(this, &Cup::OnPress);
  GameSceneManager::ControlStateUpdated().Remove(this, &Cup::ControlStateUpdated);
  // The idle clock outlives the scene.
  if (idle_hint_ && GameUserActivityManager::Exists())
    GameUserActivityManager::Instance().NotActiveTimeLoop.Remove(this, &Cup::NotActiveTimeLoop);
}

// Both flags follow the signal, so outside the rubbing IsCanScratch tells the hints whether input
// is on.
void Cup::ControlStateUpdated(bool state) { IsCanScratch = ControllEnabled = state; }

void Cup::RestartHint() {
  if (_hintPulse) _hintPulse->Restart();
}

void Cup::OnPlayedChess() {
  RestartHint();
  GameUserActivityManager::Instance().NotActiveTimeLoop.Add(this, &Cup::NotActiveTimeLoop);
  idle_hint_ = true;
}

void Cup::OnShelfClicked() {
  if (Free() && IsCanScratch) RestartHint();
}

void Cup::NotActiveTimeLoop() {
  Lodge* lodge = Lodge::Instance();
  if (Free() && IsCanScratch && lodge && !lodge->IsClearingCup) RestartHint();
}

void Cup::OnClearedCups() {
  if (particleSyst) {
    // A cleaned cup's sparkle object is still active from AfterClear, so switching it on alone
    // would change nothing; it goes off first.
    particleSyst->SetActive(false);
    particleSyst->SetActive(true);
  }
  if (idle_hint_) {
    GameUserActivityManager::Instance().NotActiveTimeLoop.RemoveOwner(this);
    idle_hint_ = false;
  }
}

void Cup::OnStartSleepState() {
  if (Mask) Mask->GetObject().SetActive(false);
}

void Cup::OnPress(PointerEventData&) {
  Lodge* lodge = Lodge::Instance();
  if (!lodge || !ControllEnabled || !lodge->IsFinishPlayChess || lodge->IsClearingCup || !Free()) return;
  // Taken before the flight starts: the first flag shuts out a second press on this cup, the other
  // shuts out the rest of the cups.
  _inClearState = true;
  lodge->IsClearingCup = true;
  if (_hintPulse) _hintPulse->Kill();
  GetTransform().SetLocalScale(glm::vec3(1));
  StopAllTasks();
  lodge->StartInteractWithCup();
  if (!ClearCupPoint) return;
  const Transform& point = ClearCupPoint->GetTransform();
  StartTask(MoveToPoint(point.Position(), point.Euler(), &Cup::ArrivedToScratch));
}

void Cup::ArrivedToScratch() {
  // The collider is not turned on again here; a cleaned cup takes no further press anyway, as
  // Free() stays false.
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  IsCanScratch = true;
  if (!Mask) return;
  Mask->GetObject().SetActive(true);
  Mask->isEnabled = true;
  Ref<Cup> self(this);
  Mask->CleaningEnd = [self] {
    if (self) self->OnScratchDone();
  };
}

Task Cup::MoveToPoint(glm::vec3 target, glm::vec3 euler, void (Cup::*on_arrival)()) {
  GetTransform().SetEuler(euler);
  for (;;) {
    if (Approximately(GetTransform().Position(), target)) {
      (this->*on_arrival)();
      co_return;
    }
    GetTransform().SetPosition(
        MoveTowards(GetTransform().Position(), target, PhotoMoveSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

void Cup::OnScratchDone() {
  IsCanScratch = false;
  _inClearState = false;
  _isCleared = true;
  // Must come before StartTask below, or it would stop the flight home as well.
  StopAllTasks();
  if (Lodge* lodge = Lodge::Instance()) lodge->EndInteractWithCup();
  if (CupMesh) CupMesh->Material = CleanMaterial;
  StartTask(AfterClear(_startPos));
  if (Mask) Mask->CleaningEnd = nullptr;
}

Task Cup::AfterClear(glm::vec3 target) {
  if (particleSyst) particleSyst->SetActive(true);
  AudioController::PlaySound("clear", StreamGroup::FX, 1, false);
  co_await Seconds(kReturnPause);
  GetTransform().SetLocalScale(_startScale);
  co_await MoveToPoint(target, _startRot, &Cup::ArrivedHome);
}

void Cup::ArrivedHome() {
  if (Lodge* lodge = Lodge::Instance()) {
    // Lowered before ClearCups, so code reached from that call already finds no cup in use.
    lodge->IsClearingCup = false;
    lodge->ClearCups();
  }
}

}  // namespace engine
