/*
 * Turns a limb toward `targetRotation` by a force that can be cut, set or restored. The base motor
 * reads `currentBalanceForce` alone, and the ramping one raises that value over time. It turns the
 * limb before it raises the force, so a new force is first felt in the next frame.
 */
#include "fighters/balance_motor.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace fighters {

void BalanceMotor::Describe(engine::Class<BalanceMotor>& c) {
  c.Field("targetRotation", &BalanceMotor::targetRotation)
      .Field("balanceForce", &BalanceMotor::balanceForce)
      .Field("defaultBalanceForce", &BalanceMotor::defaultBalanceForce)
      .Readout("currentBalanceForce", &BalanceMotor::currentBalanceForce)
      .Operation("StopBalance", &BalanceMotor::StopBalance)
      .Operation("PlayBalance", &BalanceMotor::PlayBalance)
      .Operation("SetBalanceForce", &BalanceMotor::SetBalanceForce)
      .Operation("ResetBalanceForce", &BalanceMotor::ResetBalanceForce);
}

void BalanceMotor::OnWake() {
  rb = Get<engine::RigidBody>();
  currentBalanceForce = balanceForce;
}

void BalanceMotor::OnFrame() {
  // A force of 20 over a frame of 0.02 seconds closes 0.4 of the angle. The clamp keeps a long
  // frame from overshooting.
  const float share = engine::Clamp01(currentBalanceForce * engine::FrameTime());
  // A request to stay at the present angle would hold the limb stiff.
  if (!rb || share == 0) return;
  const float turn = engine::WrapAngle(targetRotation - Angle());
  // Takes the shorter way round: a turn of 350 becomes -10.
  rb->MoveRotation(Angle() + share * (turn > 180 ? turn - 360 : turn));
}

void RampingBalanceMotor::Describe(engine::Class<RampingBalanceMotor>& c) {
  c.Base<BalanceMotor>().Field("time", &RampingBalanceMotor::time);
}

void RampingBalanceMotor::StopBalance() {
  BalanceMotor::StopBalance();
  // A ramp still running would bring the force back.
  waitingForPlayBalance = false;
}

void RampingBalanceMotor::PlayBalance() {
  waitingDelta = 0;
  waitingForPlayBalance = true;
}

void RampingBalanceMotor::OnFrame() {
  BalanceMotor::OnFrame();
  if (!waitingForPlayBalance) return;
  waitingDelta += engine::FrameTime();
  waitingForPlayBalance = waitingDelta <= time;
  // Halfway through `time` the force is half of `balanceForce`. A `time` of 0 gives full force
  // without a division.
  currentBalanceForce = balanceForce * (waitingDelta < time ? waitingDelta / time : 1);
}

}  // namespace fighters
