/*
 * Holds a limb at one angle for a set time, then lets the ordinary motor resume.
 */
#include "fighters/grid/balance.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

void Balance::Describe(engine::Class<Balance>& c) {
  c.Base<RampingBalanceMotor>().Operation("FreezeToAngle", &Balance::FreezeToAngle);
}

void Balance::FreezeToAngle(int targetAngle, float duration) {
  if (freezeAngle) return;
  freezeAngle = true;
  freezeeTarget = targetAngle;
  freezeeTime = duration;
}

void Balance::OnFrame() {
  if (!freezeAngle) {
    RampingBalanceMotor::OnFrame();
    return;
  }
  freezeeTime -= engine::FrameTime();
  freezeAngle = freezeeTime >= 0;
  // Sets the angle outright, also in the frame that ends the freeze. A ramp makes no progress
  // meanwhile.
  if (rb) rb->MoveRotation(static_cast<float>(freezeeTarget));
}
