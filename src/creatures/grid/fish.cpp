/*
 * Supplies what the grid's big shark and piranha add to the shared fish behaviour. The spent shark
 * plays a last attack and has its brood placed, while the piranha chases only in frames where
 * `Lurk` returns true.
 */
#include "creatures/grid/fish.h"

#include "body/grid/body_path.h"
#include "engine/scene/describe.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "shell/sound_player.h"

using namespace engine;

void bigSharkController::Describe(Class<bigSharkController>& c) {
  c.Base<SmallSharkController>()
      .Field("ragdoll", &bigSharkController::ragdoll, engine::AtLeast{0})
      .Field("exploisionClip", &bigSharkController::exploisionClip);
}

void bigSharkController::OnItemDeath() {
  constexpr float kLastGaspTimeScale = 0.5F;
  // Unlooped and at half speed, so the clip takes twice its usual time.
  SkeletonAnimation->Play(AttackAnim, false, kLastGaspTimeScale);
  SoundPlayer::Instance()->PlayFXSound(exploisionClip);
  // Its position counts as cells, so the brood turns up near the middle of the room, clear of the walls.
  const Cell cell{static_cast<int>(Position().x), static_cast<int>(Position().y)};
  // The casts cut towards zero: a shark at (3.7, -2.4) gives cell (3, -2), which the whole brood
  // shares.
  for (const ItemHandle& young : ragdoll) SpawnItemController::Instance()->CreatItemAuto(young, cell);
}

void PhirahaController::UpdateControlelr() {
  if (Lurk()) Chase();
}

Tween PhirahaController::Grow(float seconds) {
  constexpr Vec2 kGrown{2, 2};
  return TweenScale(object(), kGrown, seconds).Eased(Ease::kInBounce);
}

Object* PhirahaController::HeadOfTarget() const {
  // The first part of the path serves as the head; an empty path or a missing first part gives
  // null.
  const auto parts = currentTarget.As<BodyPath>()->GetAllPath();
  return !parts.empty() && parts.front() ? &parts.front()->object() : nullptr;
}
