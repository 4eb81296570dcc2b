/*
 * Supplies what sets the big Kelmar shark and the piranha apart: a death that releases young, and
 * the growth and head lookup that the shared piranha code calls.
 */
#include "creatures/kelmar/fish.h"

#include "body/limb.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"
#include "shell/sound_player.h"

using namespace engine;

void BigSharkKelmar::Describe(Class<BigSharkKelmar>& c) {
  c.Base<SmallSharkKelmarController>()
      .Field("smallSharks", &BigSharkKelmar::smallSharks)
      .Field("activeDeathClip", &BigSharkKelmar::activeDeathClip);
}

void BigSharkKelmar::OnItemDeath() {
  constexpr float kLastGaspTimeScale = 0.7F;
  SkeletonAnimation->Play(AttackAnim, false, kLastGaspTimeScale);
  if (SoundPlayer::Exists()) SoundPlayer::Instance()->PlayItemSound(activeDeathClip);
  // Each sets itself up as it wakes.
  for (const Template& young : smallSharks) Instantiate(young, Position());
}

void PhirahaKelmar::UpdateController() {
  // The order matters: Lurk makes sure there is a target, TargetLives may drop it, and Chase goes
  // on to dereference it.
  if (Lurk() && TargetLives()) Chase();
}

Tween PhirahaKelmar::Grow(float seconds) {
  constexpr Vec2 kGrown{1.5F, 1.5F};
  return TweenScale(object(), kGrown, seconds).Eased(Ease::kOutBack);
}

Object* PhirahaKelmar::HeadOfTarget() const {
  // A limb may have no ragdoll left; the null result then keeps FistAttack from latching on.
  const auto ragdoll = currentTarget.As<body::Limb>()->m_controller;
  return ragdoll ? ragdoll->Head() : nullptr;
}
