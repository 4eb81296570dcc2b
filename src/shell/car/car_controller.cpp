/*
 * Turns the run's two pedal flags into wheel speed and fuel use. The frame callback moves the
 * pedal value and stores a motor speed; the physics step applies that stored speed to both wheels
 * and burns fuel by the pedal. Both do nothing while there is no run.
 */
#include "shell/car/car_controller.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "shell/car/car_mode_manager.h"

using namespace engine;

namespace {

constexpr float kGasPerFrame = 0.009F;
constexpr float kBrakePerFrame = 0.0005F;
/// Reverse creeps up to this pedal position, then jumps to full.
constexpr float kEndOfCreep = -0.25F;
constexpr float kFullReverse = -0.5F;
constexpr float kMotorTorque = 10000;

}  // namespace

void CarController::Describe(Class<CarController>& c) {
  c.Field("frontTire", &CarController::frontTire)
      .Field("backTire", &CarController::backTire)
      .Field("speed", &CarController::speed)
      .Field("movement", &CarController::movement)
      .Field("moveSpeed", &CarController::moveSpeed)
      .Field("fuel", &CarController::fuel)
      .Field("fuelConsumption", &CarController::fuelConsumption)
      .Field("moveStop", &CarController::moveStop)
      .Field("StartPos", &CarController::StartPos);
}

void CarController::OnFrame() {
  if (!CarModeManager::Exists()) return;
  const Ref<CarModeManager> run = CarModeManager::Instance();
  if (run->GasBtnPressed) {
    movement = std::min(movement + kGasPerFrame, 1.0F);
  } else if (run->BrakeBtnPressed) {
    // From rest, about 500 frames at 0.0005 bring the pedal to -0.25. The next one passes it and
    // lands on -0.5, where holding the brake keeps it.
    movement -= kBrakePerFrame;
    if (movement < kEndOfCreep) movement = kFullReverse;
  } else {
    movement = 0;
  }
  moveSpeed = movement * speed;
  run->FuelConsume();
}

void CarController::OnStep() {
  if (!CarModeManager::Exists()) return;
  if (Position().x < StartPos.x) object().SetPosition({StartPos.x, Position().y});

  for (const Ref<WheelJoint>& tire : {frontTire, backTire}) {
    if (moveSpeed == 0 || fuel <= 0) {
      tire->StopMotor();
    } else {
      tire->SetMotor(moveSpeed, kMotorTorque);
    }
  }
  if (moveStop && CarModeManager::Instance()->isDie) Get<RigidBody>()->SetVelocity({});
  // Reverse burns too, hence the absolute value: at -0.5 and a consumption of 0.1 that is 0.05
  // tanks a second.
  fuel -= kStepSeconds * fuelConsumption * std::abs(movement);
}
