/*
 * Impales a ragdoll on contact and then holds it aloft. The contact handler ties the shoot to the
 * ragdoll with a distance joint, enables the lift and fixes the head a moment later. From then on
 * the lift's OnFrame steers the shoot, using the head's position at impact as its base height.
 */
#include "machines/plovik/bamboo.h"

#include "body/limb.h"
#include "controls/grab_tool.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/describe.h"
#include "fighters/plovik/ragdoll_controller.h"

using namespace engine;

namespace Plovik {

constexpr float kPierceSeconds = 0.1F;
constexpr float kLiftHeight = 3;
constexpr float kClimbHeight = 6;
constexpr float kClimbSeconds = 5;
constexpr float kClimbPauseSeconds = 2;

void BambooCollison::OnContactBegin(const Contact& contact) {
  const auto lift = Get<BambooAction>();
  const auto ragdoll = contact.other.Get<body::Limb>() ? contact.other.GetInParents<RagdollController>() : nullptr;
  // An enabled lift means that this shoot already has a victim, and `isBamboo` keeps a second
  // shoot from taking the same ragdoll. The head is required because Init reads its position.
  if (!ragdoll || ragdoll->isBamboo || !ragdoll->head || lift->IsEnabled()) return;

  ragdoll->isBamboo = true;
  Get<PolygonCollider>()->SetTrigger(true);
  const auto tether = Get<DistanceJoint>();
  tether->SetEnabled(true);
  tether->SetConnectedBody(ragdoll->object().Children().front()->Get<RigidBody>());
  lift->SetEnabled(true);
  // Must come before the lift's first OnFrame, which destroys the object if it finds no ragdoll.
  lift->Init(*ragdoll);
  Run(SetUp(ragdoll));
}

Routine BambooCollison::SetUp(Ref<RagdollController> ragdoll) {
  co_await Seconds(kPierceSeconds);
  // Tested again, since the ragdoll or its head may be gone after the wait.
  if (ragdoll && ragdoll->head) object().Add<FixedJoint>()->SetConnectedBody(ragdoll->head->Body());
}

void BambooAction::Describe(Class<BambooAction>& c) {
  c.Field("stem", &BambooAction::stem)
      .Readout("ragdoll", &BambooAction::ragdoll)
      .Operation("MoveBamboo", &BambooAction::MoveBamboo);
}

void BambooAction::Init(RagdollController& victim) {
  ragdoll = &victim;
  startPosition = victim.head->Position();
  if (stem) stem->SetActive(true);
}

void BambooAction::OnFrame() {
  const auto load = Get<DistanceJoint>()->ConnectedBody();
  if (!ragdoll || (!ragdoll->isAlive && !load)) {
    object().Destroy();
  } else if (IsVictimDragged()) {
    // Forgetting the settled state makes the first frame after the drag choose a new end position.
    isHoling = false;
  } else if (std::exchange(isHoling, true)) {
    Get<RigidBody>()->MovePosition(endPosition);
  } else {
    // A head hit at height 2 is held at 5, above the x where the load is now. The height comes
    // from the impact, so repeated drags don't raise it further.
    endPosition = {(load ? load->Position() : Position()).x, startPosition.y + kLiftHeight};
  }
}

void BambooAction::MoveBamboo() {
  if (climbing_.IsRunning()) return;
  if (!ragdoll) startPosition = Position();
  climbing_ = Run(Climb());
}

Routine BambooAction::Climb() {
  const auto rb = Get<RigidBody>();
  const auto animator = Get<Animator>();
  // Kept before the animation starts, so that the shoot can return to this picture after each
  // climb.
  const Sprite def = Get<SpriteRenderer>()->sprite;
  while (true) {
    animator->SetEnabled(true);
    animator->Play("Bamboo");
    endPosition = startPosition + kUp * kClimbHeight;
    for (float elapsed = 0; elapsed < kClimbSeconds; elapsed += FrameTime()) {
      rb->MovePosition(Lerp(startPosition, endPosition, elapsed / kClimbSeconds));
      co_await NextFrame();
    }
    animator->Stop();
    // The loop stops short of a full share, so this last step sets the exact end.
    rb->MovePosition(endPosition);
    Get<SpriteRenderer>()->sprite = def;
    co_await Seconds(kClimbPauseSeconds);
  }
}

bool BambooAction::IsVictimDragged() const {
  const auto held = controls::GrabTool::Current()->holdingObject;
  // Reads `ragdoll` without a null test of its own; OnFrame rules out null before it calls this.
  return held && held->Get<body::Limb>() && held->GetInParents<RagdollController>() == ragdoll && ragdoll->isAlive;
}

}  // namespace Plovik
