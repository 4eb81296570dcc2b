/*
 * Counts the limbs on the board and, when there are enough and the pause is over, pushes and
 * wounds them all at once. The trigger callbacks only keep `bodyPaths` up to date;
 * `UpdateControlelr` decides when to launch.
 */
#include "gridsandbox/traps/spring_board.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/limb_forces.h"

using namespace engine;

void SpringBoard::Describe(Class<SpringBoard>& c) {
  c.Base<MeleeAttackController>()
      .Field("SpringDirection", &SpringBoard::SpringDirection)
      .Field("pushForce", &SpringBoard::pushForce)
      .Field("pushAudioClip", &SpringBoard::pushAudioClip)
      .Field("m_anim", &SpringBoard::m_anim)
      .Field("attackThreshold", &SpringBoard::attackThreshold)
      .Field("duration", &SpringBoard::duration);
}

void SpringBoard::UpdateControlelr() {
  if (isActive) {
    countDown -= FrameTime();
    isActive = countDown > 0;
  }
  // With a threshold of 2 the first launch needs three limbs. From then on the limit is 0, so a
  // single limb will do.
  if (!isActive && bodyPaths.Count() > (hasLaunched_ ? 0 : attackThreshold)) Launch();
}

void SpringBoard::Launch() {
  isActive = hasLaunched_ = true;
  Active();
  for (const auto& collider : bodyPaths.Colliders()) {
    grid::Push(*collider, SpringDirection * pushForce);
    // Not tested for null: each collider in `bodyPaths` must belong to a limb.
    collider->Get<BodyPath>()->currentState->AttackToBody(GetRandomDamageInRange(), level);
  }
  m_anim->SetTrigger("active");
  grid::PlayEffectSound(pushAudioClip);
  countDown = duration;
}
