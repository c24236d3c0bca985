/*
 * Runs a connect-the-dots game made of several pictures, solved one after another. PictureElement
 * reads the pointer, finds the dots under it and advances currentPoint when the next dot in order
 * is reached, while PictureDrawLine draws one segment per pair of dots. After the last dot EndLine
 * fades the picture in and calls StartNextQuest, which shows the next element or, after the last,
 * plays the ending and loads the upper floor. Progress lives in two counters, currentPoint within
 * a picture and currentQuest across pictures.
 */
#include "locations/bear_house/upper_floor/picture_game.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/sound/audio_controller.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "game/scene/fade_camera_sprite.h"
#include "locations/bear_house/upper_floor/upper_floor_story.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"

namespace engine {

namespace {

// The fade nears 1 in ever smaller steps without landing on it, so it counts as done within this
// distance.
constexpr float kFadeDone = 0.01f;

void Sound(const char* name) { AudioController::PlaySound(name, StreamGroup::FX, 1, false); }

// The pointer's point on the picture's plane (z 0) through the main camera.
std::optional<glm::vec2> PointerOnPicture() {
  const Input::Pointer* pointer = Input::Get().Primary();
  Camera* camera = Camera::Main();
  if (!pointer || !camera) return std::nullopt;
  Ray ray = camera->ScreenPointToRay(pointer->position);
  // A ray parallel to the plane never meets it, and the division below would be by nearly zero;
  // the ray's own x and y serve instead.
  if (std::abs(ray.direction.z) < 1e-6f) return glm::vec2(ray.origin.x, ray.origin.y);
  // Solves for z = 0: from z = -10 with a direction z of 0.5, the distance along the ray is 20.
  glm::vec3 at = ray.PointAt(-ray.origin.z / ray.direction.z);
  return glm::vec2(at.x, at.y);
}

}  // namespace

// ---- PictureDrawLine ----

void PictureDrawLine::OnUpdate() {
  // While a segment is open its far end follows the pointer; without a pointer or camera it stays
  // at the last point.
  if (!isDrawing || !line) return;
  if (auto world = PointerOnPicture()) {
    mousePos = {world->x, world->y, 0};
    line->To = mousePos;
  }
}

void PictureDrawLine::CreateLine() {
  Object* segment = Object::Create("Line" + std::to_string(currLines));
  segment->SetParent(&GetObject(), false);
  auto* renderer = segment->AddComponent<LineRenderer>();
  renderer->Width = kWidth;
  renderer->Colour = materialColor;
  renderer->Emission = emission;
  line = renderer;
}

void PictureDrawLine::Start_Point(glm::vec3 p) {
  if (!line) CreateLine();
  mousePos = {p.x, p.y, 0};
  line->From = {p.x, p.y, 0};
  line->To = mousePos;
  isDrawing = true;
}

// Fixes the open segment's end and lets go of it. The segment's object stays in the scene as a
// child, out of DeleteLine's reach, so joined dots keep their line.
void PictureDrawLine::Point_End(glm::vec3 p) {
  if (!line) return;
  isDrawing = false;
  mousePos = {p.x, p.y, 0};
  line->To = {p.x, p.y, 0};
  line.Reset();
  ++currLines;
}

// Removes just the segment still being dragged; with none open it merely clears isDrawing.
void PictureDrawLine::DeleteLine() {
  isDrawing = false;
  if (line) World::Get().Destroy(line->GetObject());
  line.Reset();
}

// ---- MainPictureController ----

void MainPictureController::OnStart() {
  // The device's screen does not dim by itself from here on.
  if (Application::HasPlatform()) Application::GetPlatform().GetDevice().SetSleepTimeout(0);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(0, kClearSpeed);
}

// Moves on from the finished element. With three elements, calls at 0 and 1 show elements 1 and 2,
// and the call at 2 starts the ending. An index outside the list, or an empty list, does nothing.
void MainPictureController::StartNextQuest() {
  if (currentQuest < 0 || currentQuest >= static_cast<int>(Elements.size())) return;
  if (Elements[currentQuest]) Elements[currentQuest]->SetEnabled(false);
  if (currentQuest == static_cast<int>(Elements.size()) - 1) {
    Start_Particle();
    return;
  }
  ++currentQuest;
  if (Elements[currentQuest]) Elements[currentQuest]->GetObject().SetActive(true);
}

void MainPictureController::Start_Particle() {
  // currentQuest stays on the last element, so another StartNextQuest would come here again; the
  // flag keeps the reward step and the scene change single.
  if (ended_) return;
  ended_ = true;
  if (FinalEff) FinalEff->SetActive(true);
  AdsManager::HideSmallBanner();
  Sound("pictureComplete");
  // Recorded before Load_Scene begins its waits, so the step is already set when the upper floor
  // loads.
  SceneManager_GrumokHouse_SecondFlour_BeforeSleep::SetNextPictureStep();
  StartTask(Load_Scene());
}

Task MainPictureController::Load_Scene() {
  co_await Seconds(kStayAfterEnd);
  if (FadeCameraSprite* darkness = FadeCameraSprite::Instance()) darkness->FadeSetA(1, kDarkenSpeed);
  // Gives the darkening time to run before the scene is replaced.
  co_await Seconds(kDarkenTime);
  SceneLoader::SwitchToScene(Scenes::SceneLocationGrumokHouseSecondFlour, -1);
}

// ---- PictureElement ----

void PictureElement::OnStart() { LastHelpTime = static_cast<float>(Time::Now()); }

// Handles press, drag and release in that order within one frame. Enabled is asked again between
// them because joining the last dot leads to EndLine, which disables the element.
void PictureElement::OnUpdate() {
  const Input::Pointer* pointer = Input::Get().Primary();
  if (pointer && pointer->pressed) {
    if (auto world = PointerOnPicture()) Press(*world);
  }
  if (isMousePressed && Enabled()) {
    if (auto world = PointerOnPicture()) Move(*world);
  }
  if (pointer && pointer->released && Enabled()) Release();
  if (Enabled()) PlaceHalo();
}

// Letting go loses the unfinished segment but not currentPoint, so the next press goes on from the
// last joined dot.
void PictureElement::Release() {
  isMousePressed = false;
  if (Line) Line->DeleteLine();
}

glm::vec3 PictureElement::DotAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Points.size()) || !Points[index]) return glm::vec3(0);
  return Points[index]->GetTransform().Position();
}

// Finds dots by the name of the collider's object, so dots that share a name are all reported.
// Empty when the pointer is over no collider or over something that is not a dot.
std::vector<int> PictureElement::DotsHit(glm::vec2 world) const {
  std::vector<int> hit;
  Collider2D* collider = Physics2D::OverlapPoint(world);
  if (!collider) return hit;
  const std::string& name = collider->GetObject().Name();
  for (const Ref<Object>& dot : Points) {
    if (!dot || dot->Name() != name) continue;
    // The search yields an object's first place in Points, even if it is listed again further on.
    auto first = std::find_if(Points.begin(), Points.end(),
                              [&](const Ref<Object>& p) { return p.Get() == dot.Get(); });
    hit.push_back(static_cast<int>(first - Points.begin()));
  }
  return hit;
}

void PictureElement::Press(glm::vec2 world) {
  for (int index : DotsHit(world)) {
    // Joining a dot may have finished the picture, in which case the remaining hits are dropped.
    if (!Enabled()) return;
    PressCheck(index);
  }
}

void PictureElement::Move(glm::vec2 world) {
  for (int index : DotsHit(world)) {
    if (!Enabled()) return;
    MoveCheck(index);
  }
}

// With currentPoint at 2, a press on dot 2 starts a line to drag, and a press on dot 3 draws the
// whole segment from 2 to 3 at once. Other dots are ignored, which keeps the order.
void PictureElement::PressCheck(int index) {
  if (!Line) return;
  if (index == currentPoint) {
    isMousePressed = true;
    Line->CreateLine();
    Line->Start_Point(DotAt(index));
  } else if (index == currentPoint + 1) {
    if (Halo) Halo->SetActive(false);
    LastHelpTime = static_cast<float>(Time::Now());
    Line->CreateLine();
    Line->Start_Point(DotAt(index - 1));
    Line->Point_End(DotAt(index));
    Connect(index);
  }
}

void PictureElement::MoveCheck(int index) {
  if (!Line || index != currentPoint + 1) return;
  // The open segment must be closed before Connect, which opens the next one from this same dot so
  // that one drag can run through many dots.
  Line->Point_End(DotAt(index));
  if (Halo) Halo->SetActive(false);
  LastHelpTime = static_cast<float>(Time::Now());
  Connect(index);
}

// Both callers have checked Line, which is used here without a test. With five dots, the fourth
// join brings currentPoint to 4, the last index, and starts EndLine.
void PictureElement::Connect(int index) {
  // The first join swaps the end dots: the starting one disappears and the last one appears, to be
  // reached at the end.
  if (currentPoint == 0 && !Points.empty()) {
    if (Points.front()) Points.front()->SetActive(false);
    if (Points.back()) Points.back()->SetActive(true);
  }
  ++currentPoint;
  if (currentPoint == static_cast<int>(Points.size()) - 1) {
    StartTask(EndLine());
  } else {
    isMousePressed = true;
    Line->CreateLine();
    Line->Start_Point(DotAt(index));
  }
  Sound("pl_connect_points1");
}

void PictureElement::PlaceHalo() {
  if (!Halo || currentPoint >= static_cast<int>(Points.size()) - 1) return;
  if (Time::Now() > LastHelpTime + TimeToHelp) return;
  Halo->GetTransform().SetPosition(DotAt(currentPoint + 1));
  Halo->SetActive(true);
}

// Without a picture, a sprite or a mesh the answer is 1, so the loop in EndLine is skipped and the
// game moves straight on.
float PictureElement::PictureAlpha() const {
  if (!Picture) return 1;
  if (auto* sprite = Picture->GetComponent<SpriteRenderer>()) return sprite->Colour.a;
  if (auto* mesh = Picture->GetComponentInChildren<MeshRenderer>(true))
    return mesh->Material.Colour("tint", glm::vec4(1)).a;
  return 1;
}

void PictureElement::SetPictureAlpha(float a) {
  if (!Picture) return;
  if (auto* sprite = Picture->GetComponent<SpriteRenderer>()) sprite->Colour.a = a;
  // A picture modelled in clay fades each of its parts' tints alike.
  std::vector<MeshRenderer*> meshes;
  Picture->GetComponentsInChildren<MeshRenderer>(meshes, true);
  for (MeshRenderer* mesh : meshes) {
    // The tint is read back first so that only its alpha changes and each part keeps its own
    // colour.
    glm::vec4 tint = mesh->Material.Colour("tint", glm::vec4(1));
    tint.a = a;
    mesh->Material.SetColour("tint", tint);
  }
}

Task PictureElement::EndLine() {
  // Disabled first, so that OnUpdate takes no more drags and does not bring the halo back during
  // the fade.
  SetEnabled(false);
  isMousePressed = false;
  for (const Ref<Object>& dot : Points)
    if (dot) dot->SetActive(false);
  if (Halo) Halo->SetActive(false);
  // The segments are children of this object, so hiding it hides the whole drawing.
  if (Line) Line->GetObject().SetActive(false);
  DelayedCallHandler::Invoke([] { Sound("pl_tin_din"); }, kTinDinDelay);
  float a = PictureAlpha();
  while (std::abs(a - 1) > kFadeDone) {
    // Covers a share of the remaining way: from 0.2 with a share of 0.5 it reaches 0.6. The cap at
    // 1 stops a long frame from overshooting full opacity.
    a += (1 - a) * std::min(1.0f, kFadeRate * Time::Delta());
    SetPictureAlpha(a);
    co_await NextFrame();
  }
  SetPictureAlpha(1);
  // Comes after the fade, so the next element appears once this picture is fully visible.
  if (MainPictureController) MainPictureController->StartNextQuest();
}

}  // namespace engine
