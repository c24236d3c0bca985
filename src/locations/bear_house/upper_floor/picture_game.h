#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class PictureElement;

// The line segments of one outline of a connect-the-dots picture: each a child object "Line0",
// "Line1"... with a band between two points of the picture's plane; the newest one's free end
// can follow the finger.
class PictureDrawLine : public Component {
 public:
  static constexpr float kWidth = 0.15f;

  Ref<LineRenderer> line;
  glm::vec3 mousePos{0};
  Color materialColor = Color::White();
  float emission = 0;  // above 0 the segments glow at this strength
  int currLines = 0;
  bool isDrawing = false;

  void OnUpdate() override;

  void CreateLine();
  void Start_Point(glm::vec3 p);
  void Point_End(glm::vec3 p);
  void DeleteLine();

  template <class D>
  static void Describe(D& d) {
    d.Field("materialColor", &PictureDrawLine::materialColor);
    d.Field("emission", &PictureDrawLine::emission);
  }
};

// One picture scene's order of outlines, its ending and the way back to the upper floor: the
// outlines are played one after another; after the last one the final effect shows, the picture
// step goes up by one and, 6 s later, the upper floor opens again.
class MainPictureController : public Component {
 public:
  static constexpr float kClearSpeed = 2;
  static constexpr float kStayAfterEnd = 4;
  static constexpr float kDarkenSpeed = 2;
  static constexpr float kDarkenTime = 2;

  std::vector<Ref<PictureElement>> Elements;
  Ref<Object> FinalEff;
  int currentQuest = 0;

  void OnStart() override;
  void OnDestroy() override { StopAllTasks(); }

  // Called by an outline when it is complete.
  void StartNextQuest();
  bool Ended() const { return ended_; }

  template <class D>
  static void Describe(D& d) {
    d.Field("Elements", &MainPictureController::Elements);
    d.Field("FinalEff", &MainPictureController::FinalEff);
  }

 private:
  void Start_Particle();
  Task Load_Scene();

  bool ended_ = false;
};

// One outline: the child joins its dots in order with the finger. A segment follows the finger
// from the last reached dot and snaps onto the next one when the finger gets there; a halo marks
// the dot to reach. When every dot is joined, the dots and lines go and the finished picture
// fades in, and the controller moves on.
class PictureElement : public Component {
 public:
  static constexpr float kTinDinDelay = 0.2f;
  static constexpr float kFadeRate = 2;  // of the remaining alpha a second

  std::vector<Ref<Object>> Points;
  Ref<Object> Halo;
  Ref<Object> Picture;
  Ref<PictureDrawLine> Line;
  Ref<engine::MainPictureController> MainPictureController;
  bool isMousePressed = false;
  int currentPoint = 0;
  float TimeToHelp = 1;
  float LastHelpTime = 0;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { StopAllTasks(); }

  // The press and move of the primary pointer at a world point of the picture's plane; the frame
  // hands them over, and tests call them directly.
  void Press(glm::vec2 world);
  void Move(glm::vec2 world);
  void Release();

  // The alpha of the finished picture: its sprite's, else its first mesh's tint.
  float PictureAlpha() const;
  void SetPictureAlpha(float a);

  template <class D>
  static void Describe(D& d) {
    d.Field("Points", &PictureElement::Points);
    d.Field("Halo", &PictureElement::Halo);
    d.Field("Picture", &PictureElement::Picture);
    d.Field("Line", &PictureElement::Line);
    d.Field("MainPictureController", &PictureElement::MainPictureController);
    d.Field("TimeToHelp", &PictureElement::TimeToHelp);
  }

 private:
  // The dots whose object's name is the hit collider's object's, in list order.
  std::vector<int> DotsHit(glm::vec2 world) const;
  glm::vec3 DotAt(int index) const;
  void PressCheck(int index);
  void MoveCheck(int index);
  void Connect(int index);
  void PlaceHalo();
  Task EndLine();
};

}  // namespace engine
