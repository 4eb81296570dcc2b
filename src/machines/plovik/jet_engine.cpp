/*
 * Drives a thrust ramp: a routine started on waking raises one shared factor, and the body's
 * velocity, the flame's size and the blast's strength follow it.
 */
#include "machines/plovik/jet_engine.h"

#include "engine/physics/areas.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace Plovik {

constexpr float kSpoolSeconds = 3;

void JetEngine::Describe(Class<JetEngine>& c) {
  c.Field("pushForce", &JetEngine::pushForce)
      .Field("efector2D", &JetEngine::efector2D)
      .Field("effect", &JetEngine::effect)
      .Field("scale", &JetEngine::scale);
}

void JetEngine::OnFrame() { Get<RigidBody>()->SetVelocity(-object().Facing() * pushForce * FrameTime() * scale); }

Routine JetEngine::SpoolUp() {
  // Read once, before the loop overwrites it; scaling the live magnitude instead would compound
  // the factor frame after frame.
  const float fullBlast = efector2D->magnitude;
  while (scale < 1) {
    scale = Clamp01(scale + FrameTime() / kSpoolSeconds);
    effect->SetLocalScale({scale, scale});
    efector2D->magnitude = fullBlast * scale;
    co_await EndOfFrame();
  }
}

}  // namespace Plovik
