/*
 * Lifts a balloon at a fixed speed and passes any activation on to its bomb, if it has one.
 */
#include "weapons/kelmar/fly_bomm_ballon.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "weapons/kelmar/explosives.h"

namespace Kelmar {

void FlyBommBallon::Describe(engine::Class<FlyBommBallon>& c) {
  c.Field("rb", &FlyBommBallon::rb).Field("flyUpForce", &FlyBommBallon::flyUpForce).Field("bomb", &FlyBommBallon::bomb);
}

void FlyBommBallon::Active() {
  if (bomb) bomb->ExplosivesActive();
}

// Keeps the sideways speed, so the balloon can still drift.
void FlyBommBallon::OnFrame() { rb->SetVelocity({rb->Velocity().x, flyUpForce}); }

}  // namespace Kelmar
