/*
 * Connects the Kelmar titans to their scene: taking, hiding and restoring the controls, freezing
 * time and the skeleton effect all go to the one UIController, and changes of form go to the
 * scene's transformer. A press on a titan's part reaches TitanSelection, which calls Selection on
 * the controller, and that in turn comes back here through TakeControls.
 */
#include "creatures/titans/kelmar/titan_controller.h"

#include "body/limb.h"
#include "controls/item_bar.h"
#include "controls/kelmar/ui_controller.h"
#include "controls/sandbox_sounds.h"
#include "core/layers.h"
#include "creatures/titans/kelmar/transfer_titan_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"

using namespace engine;

namespace Kelmar {

void TitanController::Describe(Class<TitanController>& c) {
  DescribeTitan(c.Field("TitanId", &TitanController::TitanId));
}

// Draws from the limbs whose colliders touch the circle. A limb is entered once per collider
// found, so one with two colliders in range is twice as likely to be drawn.
Ref<body::LimbBase> TitanController::GetTarget(float attackRange) const {
  std::vector<Ref<body::LimbBase>> limbs;
  for (const auto& collider : OverlapCircleAll(Position(), attackRange)) {
    if (const auto limb = collider->Get<body::Limb>()) limbs.emplace_back(limb);
  }
  return limbs.empty() ? nullptr : RandomEntry(limbs);
}

void TitanController::TakeControls() { UIController::Instance()->ActivePopupTitan(this); }
void TitanController::HideControls() { UIController::Instance()->OnTitanUlti(); }
void TitanController::ShowControls() { UIController::Instance()->EndTitanUlti(); }
void TitanController::PlayShotSound(const Sound& clip) { controls::PlayFXSound(clip); }
void TitanController::FreezeTime() { UIController::Instance()->FreezeeAllRagdoll(); }
void TitanController::SkeletonCharactor() { UIController::Instance()->CharacterSkeletonBody(); }
Ref<titans::Transformer> TitanController::SceneTransformer() const { return TransferTitanController::Instance(); }

// The cutting beam also bounces off the ground, and as StopsInWalls holds for it, the ground can
// end it too.
LayerMask TitanController::Mirrors(Beam beam) const {
  return beam == Beam::kCutting ? LayerMask::Of({layers::kHardSurface, layers::kGround}) : Titan::Mirrors(beam);
}

void TitanSelection::Describe(Class<TitanSelection>& c) { c.Field("controller", &TitanSelection::controller); }

void TitanSelection::OnPointerDown() {
  // The eraser would leave the player with the controls of a titan that is gone.
  if (!controls::ItemBar::Current()->EraseObject) controller->Selection();
}

}  // namespace Kelmar
