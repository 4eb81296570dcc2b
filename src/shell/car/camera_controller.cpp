#include "shell/car/camera_controller.h"

#include "engine/graphics/camera.h"
#include "engine/physics/interpolation.h"
#include "engine/scene/describe.h"
#include "shell/car/car_controller.h"

using namespace engine;

namespace {
constexpr float kStartMargin = 3;
}

void CameraController::Describe(Class<CameraController>& c) {
  c.Field("vehiclePos", &CameraController::vehiclePos).Field("BonusOffset", &CameraController::BonusOffset);
}

void CameraController::SetUp() {
  // The view comes to the vehicle, so that the start line and every distance are the same in any window.
  const Vec2 start = vehiclePos->Position();
  object().Translate({start.x - kStartMargin - Get<Camera>()->View().min.x, 0});
  vehiclePos->Get<CarController>()->StartPos = start;
  offset = Position() - start;
}

void CameraController::OnFrame() {
  // Following the pose of the last physics step would make the vehicle judder on screen.
  if (vehiclePos) object().SetPosition(DrawnPose(*vehiclePos).position + FinalOffset());
}
