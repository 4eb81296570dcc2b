#include "gridsandbox/bombs/fireworks.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/range_circle.h"

using namespace engine;

void FireWorks::Describe(Class<FireWorks>& c) {
  c.Base<RocketController>().Field("delayTimeFire", &FireWorks::delayTimeFire);
}

void FireWorks::Initialization() {
  RocketController::Initialization();
  deltaAttack = 0;  // A gun is set up with its first shot due, but this fuse has yet to burn.
  // Toward somewhere near its own origin, which the template puts out in the room.
  armPoint->SetLocalAngle((RandomInCircle() - armPoint->LocalPosition()).Angle());
}

void FireWorks::UpdateControlelr() {
  deltaAttack += FrameTime();
  isReady = deltaAttack > delayTimeFire;
  if (deltaAttack > delayTimeFire + attackDuration) Active();
}

void FireWorks::Active() {
  if (!std::exchange(canFire, false)) return;
  armPoint->SetActive(false);
  RocketController::Active();
  if (const float seconds = attackDuration + delayTimeFire; !grid::RemovePlacedItem(*this, seconds)) {
    object().Destroy(seconds);
  }
}

void FireWorks::ShowRange() { grid::FlashRangeCircle(spriteRange, attackRange); }
