/*
 * Flies a bee and the bomb below it as two linked objects. The bomb's `BombImpact` event, a tap or
 * a contact leads to `Cut`, which parts them and sends the bee upward. A contact also pops the
 * bee, which then lingers unseen until its delayed destruction.
 */
#include "gridsandbox/bombs/bee_bomb.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/effect_sound.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/main_action_controller.h"

using namespace engine;

namespace {

constexpr float kEscapeSpeed = 175;
/// Long enough for its bomb, which goes with it, to reach the floor.
constexpr float kLingerSeconds = 3;

}  // namespace

void BeeBomb::DestroyOject() {
  // Sent before the base class removes the bomb, so the bee lets go of it first.
  BombImpact.Invoke();
  Explosive::DestroyOject();
}

void BeeBombController::Describe(Class<BeeBombController>& c) {
  using Self = BeeBombController;
  c.Base<ItemController>()
      .Field("BeeBomb", &Self::BeeBomb)
      .Field("Speed", &Self::Speed)
      .Field("rb", &Self::rb)
      .Field("joint", &Self::joint_)
      .Field("Rope", &Self::Rope)
      .Field("explosionEffect", &Self::explosionEffect)
      .Field("visual", &Self::visual)
      .Field("exploisionClip", &Self::exploisionClip)
      .Operation("Cut", &Self::Cut)
      .Operation("DoExplosive", &Self::DoExplosive);
}

void BeeBombController::Setup(const Localization& variant, float range, int levelIndex, Vec2 point) {
  ItemController::Setup(variant, range, levelIndex, point);
  // The damage is drawn once, here, and not at the blast.
  BeeBomb->Setup(GetRandomDamageInRange(), this);
  BeeBomb->BombImpact.Add(this, &BeeBombController::Cut);
  SetMove();
}

void BeeBombController::SetMove() {
  vectorMove = RandomInt(0, 2) == 0 ? kRight : kLeft;
  grid::Face(object(), vectorMove.x);
  canMove = true;
}

void BeeBombController::UpdateControlelr() {
  // The speed is scaled by the frame's duration: the escape speed of 175 gives 3.5 at 0.02 seconds
  // a frame.
  if (canMove) rb->SetVelocity((isCut ? kUp : vectorMove) * Speed * FrameTime());
}

void BeeBombController::Cut() {
  // A tap, a contact and the bomb's impact may follow one another; the first one does the work.
  if (std::exchange(isCut, true)) return;
  rb->SetFreezeAll(false);
  if (joint_) joint_->SetEnabled(false);
  if (Rope) Rope->Destroy();
  Speed = kEscapeSpeed;
}

void BeeBombController::DoExplosive() {
  Cut();
  DestroyOject();
}

void BeeBombController::OnPointerDown() {
  if (GameManager::IsEditing()) return;  // There the finger has come to move it.
  MainActionController::Instance()->ChangeMainAction(ACTION::None);
  Cut();
}

void BeeBombController::DestroyOject() {
  // Without colliders the lingering bee gets no further contacts, each of which would pop it
  // again.
  for (const auto& collider : object().GetAll<Collider>()) collider->Remove();
  visual->SetActive(false);
  canMove = false;
  if (const auto effect = Instantiate(explosionEffect, Position())) effect->Destroy(kLingerSeconds);
  grid::PlayEffectSound(exploisionClip);
  // The placed item is removed in `OnDestroy`, and so after this delay too.
  object().Destroy(kLingerSeconds);
}

void BeeBombController::OnDestroy() {
  if (!IsUnloading()) grid::RemovePlacedItem(*this);
}
