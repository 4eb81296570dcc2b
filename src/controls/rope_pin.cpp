/*
 * Frees a rope's pin to move while it is grabbed, and freezes it again on release.
 */
#include "controls/rope_pin.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void RopePin::Describe(Class<RopePin>& c) { c.Field("Rope", &RopePin::Rope); }

void RopePin::OnDestroy() {
  // The rope destroys its pin in turn, so either may go first and the other may already be gone.
  if (Rope) Rope->Destroy();
}

void RopePin::BeginGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezes(false, false, true); }

void RopePin::EndGrab(Vec2 /*pos*/) { Get<RigidBody>()->SetFreezeAll(true); }

}  // namespace controls
