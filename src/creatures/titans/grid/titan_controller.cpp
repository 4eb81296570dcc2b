/*
 * Connects the shared titan code to the grid room. The hooks that a titan calls for its controls,
 * sounds, time freeze and transfer are forwarded to the room's singletons, which must exist by
 * then. Placement and game start run the item's own handling first and then the titan's.
 */
#include "creatures/titans/grid/titan_controller.h"

#include "body/grid/body_path.h"
#include "creatures/titans/grid/transfer_titan_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "fighters/balance_motor.h"
#include "gridsandbox/explosive.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "shell/sound_player.h"

using namespace engine;

void TitanController::Describe(Class<TitanController>& c) { DescribeTitan(c.Base<ItemController>()); }

void TitanController::PlacementCompleted() {
  ItemController::PlacementCompleted();
  // The titan is set up only after the item has finished its own placement.
  Initialized();
}

void TitanController::HandleOnGameStarted() {
  ItemController::HandleOnGameStarted();
  StandClear();  // The edit phase may have left it half in the floor.
}

// This hands the titan itself to the select bar; the next two only hide and show the controls
// around a skill.
void TitanController::TakeControls() { SelectBarController::Instance()->OnActiveTitan(this); }
void TitanController::HideControls() { SelectBarController::Instance()->OnTitanUlti(); }
void TitanController::ShowControls() { SelectBarController::Instance()->EndTitanUlti(); }
void TitanController::PlayShotSound(const Sound& clip) { SoundPlayer::Instance()->PlayFXSound(clip); }
void TitanController::FreezeTime() { SpawnItemController::Instance()->CharacterFreeze(); }
void TitanController::SkeletonCharactor() { SpawnItemController::Instance()->CharacterSkeletonBody(); }
Ref<titans::Transformer> TitanController::SceneTransformer() const { return TransferTitanController::Instance(); }

void TitanController::ArmProjectile(Object& projectile) {
  // Each projectile rolls its own damage. The Explosive is used without a check, so every
  // projectile template needs one.
  projectile.Get<Explosive>()->Setup(GetRandomDamageInRange(), this);
}

void TitanController::HurtByLaser(body::LimbBase& limb, const RayHit& hit) {
  // A limb without a BodyPath takes no damage from the laser. For the rest, damage is rolled anew
  // on each call.
  if (const auto part = limb.Get<BodyPath>()) {
    part->currentState->AttackToBody(hit.point, hit.normal, GetRandomDamageInRange(), level);
  }
}

void TitanSelect::OnPointerDown() { MainActionController::Instance()->ChangeMainAction(ACTION::None); }

void TitanSelection::Describe(Class<TitanSelection>& c) { c.Field("controller", &TitanSelection::controller); }

void TitanSelection::OnPointerDown() {
  // The tool is put down first, then the titan is selected.
  TitanSelect::OnPointerDown();
  controller->Selection();
}
