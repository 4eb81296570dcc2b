/*
 * Each frame the wheel zooms first, and then the touch state picks at most one of pinch and pan.
 * The dispatcher's first-point events start and end a pan, and its second-point event sets the
 * distance from which a pinch is measured. Pinch and pan share `touchStartPos`, the world point
 * that the finger should stay on, and `holdTime`, which feeds the pan's speed curve. Both the pan
 * and the wheel move the camera through `MoveCamera`, which keeps it in bounds.
 */
#include "controls/camera_rig.h"

#include "controls/grab_tool.h"
#include "controls/touch_dispatcher.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {
namespace {

/// A pinch only zooms in frames in which the fingers' distance changes by more pixels than this.
constexpr float kPinchThreshold = 20;
/// World units.
constexpr float kMeantPan = 0.25F;
// One notch forward turns a size of 5 into 4.4; one notch back divides by the factor instead,
// since the wheel value is the exponent.
constexpr float kSizePerWheelNotch = 0.88F;

}  // namespace

void CameraRig::Describe(Class<CameraRig>& c) {
  c.Field("panSpeed", &CameraRig::panSpeed)
      .Field("zoomSpeed", &CameraRig::zoomSpeed)
      .Field("minZoom", &CameraRig::minZoom)
      .Field("maxZoom", &CameraRig::maxZoom)
      .Field("controllerAvaiable", &CameraRig::controllerAvaiable)
      .Field("panSpeedCurve", &CameraRig::panSpeedCurve)
      .Field("minX", &CameraRig::minX)
      .Field("maxX", &CameraRig::maxX)
      .Field("minY", &CameraRig::minY)
      .Field("maxY", &CameraRig::maxY)
      .Field("clickLayer", &CameraRig::clickLayer);
}

void CameraRig::OnStart() {
  touch_ = TouchDispatcher::Current();
  touch_->FirstPointDown.Add(this, &CameraRig::OnTouchDown);
  touch_->FirstPointUp.Add(this, [this](Vec2) {
    isTouching = false;
    holdTime = 0;
  });
  touch_->SecondPointDown.Add(this, [this](Vec2) { initialZoom = FingerDistance(); });
  touch_->SecondPointUp.Add(this, [this](Vec2) { holdTime = 0; });
}

float CameraRig::currentZoom() const { return InverseLerp(minZoom, maxZoom, Camera::Main()->size); }

bool CameraRig::isMoving() const { return deltaMove.Length() > kMeantPan; }

bool CameraRig::isClickedToObject(Vec2 pos) const { return static_cast<bool>(BodyAt(ScreenToWorld(pos), clickLayer)); }

void CameraRig::OnTouchDown(Vec2 pos) {
  // A touch that begins on a body or on the interface leaves `isTouching` false, so sliding on to
  // empty space doesn't start a pan.
  if (isClickedToObject(pos) || TouchDispatcher::IsPointerOverUIElement()) return;
  touchStartPos = ScreenToWorld(pos);
  isTouching = true;
}

void CameraRig::OnFrame() {
  ZoomByWheel();
  if (!touch_->firstPointIsTouchDown || IsBlocked() || !IsFingerFree()) {
    // Dropping the sum here makes `isMoving` false again once the finger lifts or something else
    // claims it.
    deltaMove = {};
  } else if (touch_->secondPointIsTouchDown) {
    Pinch();
  } else if (controllerAvaiable && isTouching) {
    Pan();
  }
}

bool CameraRig::IsFingerFree() const {
  return !GrabTool::Current()->holding && !isClickedToObject(touch_->firstPointPosition) &&
         !TouchDispatcher::IsPointerOverUIElement();
}

float CameraRig::FingerDistance() const { return Distance(touch_->firstPointPosition, touch_->secondPointPosition); }

void CameraRig::Pinch() {
  const float spread = FingerDistance() - initialZoom;
  if (std::abs(spread) > kPinchThreshold) {
    holdTime += FrameTime();
    float& size = Camera::Main()->size;
    // With the default limits, a spread of 30 pixels takes any size below `minZoom`, so the clamp
    // yields 1. The spread then only gives the direction, and the `Lerp` sets the pace.
    size = Lerp(size, std::clamp(size - spread, minZoom, maxZoom), FrameTime() * zoomSpeed);
  }
  initialZoom = FingerDistance();
  // Without this, a pan that goes on after the second finger lifts would pull the camera back to
  // where the first finger was before the pinch.
  touchStartPos = touch_->firstPointInWorldPoint();
}

void CameraRig::Pan() {
  holdTime += FrameTime();
  const Vec2 behind = touchStartPos - touch_->firstPointInWorldPoint();
  deltaMove += behind;
  const Vec2 from = Camera::Main()->Position();
  MoveCamera(Lerp(from, from + behind, FrameTime() * panSpeed * panSpeedCurve.Evaluate(holdTime)));
}

// The wheel competes with no tool for the finger, so it works in every mode. It zooms toward the mouse.
void CameraRig::ZoomByWheel() const {
  if (input::Wheel() == 0 || TouchDispatcher::IsPointerOverUIElement()) return;
  Camera& camera = *Camera::Main();
  const Vec2 underMouse = camera.ScreenToWorld(input::PointerPosition());
  camera.size = std::clamp(camera.size * std::pow(kSizePerWheelNotch, input::Wheel()), minZoom, maxZoom);
  // The new size has shifted the world point under the mouse, and this moves the camera back by
  // the difference, as far as the bounds allow. `underMouse` must therefore be read before the
  // size changes.
  MoveCamera(camera.Position() + underMouse - camera.ScreenToWorld(input::PointerPosition()));
}

void CameraRig::MoveCamera(Vec2 to) const {
  // The limits hold for the camera's centre, so the view itself reaches beyond them.
  Camera::Main()->object().SetPosition({std::clamp(to.x, minX, maxX), std::clamp(to.y, minY, maxY)});
}

}  // namespace controls
