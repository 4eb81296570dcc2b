/*
 * MorningstartAttack watches the limbs in its area and, when there are enough, runs a strike: it
 * activates the controller, which plays the animation and sound, then wounds and pins the limbs,
 * waits, releases them and rests. `isActive` spans all of that, so strikes cannot overlap.
 */
#include "gridsandbox/traps/mornign_start_controller_level2.h"

#include "body/grid/body_path.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "gridsandbox/effect_sound.h"

using namespace engine;

namespace {
constexpr int kDamage = 20;
constexpr float kPinSeconds = 1;
constexpr float kRestSeconds = 1;
}  // namespace

void MornignStartControllerLevel2::Describe(Class<MornignStartControllerLevel2>& c) {
  c.Base<MeleeAttackController>()
      .Field("pushAudioClip", &MornignStartControllerLevel2::pushAudioClip)
      .Field("m_anim", &MornignStartControllerLevel2::m_anim)
      .Operation("Release", &MornignStartControllerLevel2::Release);
}

void MornignStartControllerLevel2::Active() {
  MeleeAttackController::Active();
  m_anim->SetTrigger("attack");
  grid::PlayEffectSound(pushAudioClip);
}

void MornignStartControllerLevel2::Release() { m_anim->SetTrigger("release"); }

void MorningstartAttack::Describe(Class<MorningstartAttack>& c) {
  c.Field("controller", &MorningstartAttack::controller).Field("attackThreshold", &MorningstartAttack::attackThreshold);
}

void MorningstartAttack::OnFrame() {
  // The count must exceed the threshold: with 2, the third limb sets it off.
  if (!isActive && controller->health > 0 && bodyPaths.Count() > attackThreshold) Run(Strike());
}

Routine MorningstartAttack::Strike() {
  isActive = true;
  controller->Active();
  for (const auto& collider : bodyPaths.Colliders()) {
    const auto limb = collider->Get<BodyPath>();
    limb->currentState->AttackToBody(collider->ClosestPoint(Position()), kDown, kDamage, controller->level);
    // A limb that is on a distance joint or already in `lastAdded` is wounded but not pinned.
    if (!limb->Get<DistanceJoint>() && std::ranges::count(lastAdded, limb) == 0) Pin(*limb);
  }
  co_await Seconds(kPinSeconds);
  controller->Release();
  // The exchange leaves the member list empty for the next strike; pins that are already gone are
  // skipped.
  for (const auto& pin : std::exchange(jointQuery, {})) {
    if (pin) pin->Remove();
  }
  co_await Seconds(kRestSeconds);
  isActive = false;
}

void MorningstartAttack::Pin(BodyPath& limb) {
  // A fixed joint also locks the limb's angle to this body, which a distance joint would leave
  // free.
  jointQuery.push_back(limb.object().Add<FixedJoint>());
  jointQuery.back()->SetConnectedBody(Get<RigidBody>());
  lastAdded.emplace_back(&limb);
}
