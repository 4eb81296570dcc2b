/*
 * Freezes the saw's body whenever a grab ends and loosens it when one begins, while the blade
 * turns whether or not the saw is held.
 */
#include "weapons/plovik/saw_draging.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

namespace Plovik {

void SawDraging::Describe(engine::Class<SawDraging>& c) {
  c.Field("rb", &SawDraging::rb)
      .Field("rotateModule", &SawDraging::rotateModule)
      .Field("rotateSpeed", &SawDraging::rotateSpeed);
}

void SawDraging::BeginGrab(engine::Vec2 /*pos*/) { rb->SetFreezes(false, false, true); }

void SawDraging::EndGrab(engine::Vec2 /*pos*/) { rb->SetFreezeAll(true); }

void SawDraging::OnFrame() {
  // At the default 40, a frame of 0.05 seconds turns it 2 degrees.
  if (rotateModule) rotateModule->Rotate(rotateSpeed * engine::FrameTime());
}

void SawDraging::OnDestroy() {
  if (rotateModule) rotateModule->Destroy();
}

}  // namespace Plovik
