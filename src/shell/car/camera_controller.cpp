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
  const Vec2 start{Get<Camera>()->View().min.x + kStartMargin, vehiclePos->Position().y};
  vehiclePos->SetPosition(start);
  vehiclePos->Get<CarController>()->StartPos = start;
  offset = Position() - start;
}

void CameraController::OnFrame() {
  // Following the pose of the last physics step would make the vehicle judder on screen.
  if (vehiclePos) object().SetPosition(DrawnPose(*vehiclePos).position + FinalOffset());
}
