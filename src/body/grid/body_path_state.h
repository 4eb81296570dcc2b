#pragma once

#include "body/limb_state.h"
#include "body/severed_states.h"
#include "engine/math.h"

namespace engine {
struct Contact;
}

class BodyPath;

/// The damage state of a grid limb. Each kind of hit has its own operation, and pays out `coin`.
class BodyPathState : public body::LimbState {
 public:
  /// Without wound, splash or sound; the coins appear at the limb, or at `position`.
  void AttackToBody(int damage, int coin);
  void AttackToBody(int damage, engine::Vec2 position, int coin);
  /// With all three.
  void AttackToBody(engine::Vec2 attackPosition, engine::Vec2 attackDirection, int damage, int coin);
  void HitArrow(engine::Vec2 position, engine::Vec2 direction, int damage, int coin);
  /// Takes `baseDamage` for each 100 of the contact's impulse, and pays one coin for each of its points.
  void HitWall(const engine::Contact& collision, int baseDamage);

 protected:
  BodyPathState();
  BodyPath& bodyPath() const;

 private:
  void Wound(engine::Vec2 point, engine::Vec2 direction, int diameter);
  void PlayHitSound();
};

/// Intact.
class BodyFullPathState final : public BodyPathState {
 public:
  void Death() override;
};

/// Wounded, and still attached. A vital limb kills its ragdoll as soon as it gets here.
class BodyPathHurtState final : public BodyPathState {
 public:
  void EnterState(body::LimbBase& limb) override;
  void Death() override;
};

class BodyPathCutedState final : public body::CutState<BodyPathState> {};
class BodyPathPieced final : public body::PiecedState<BodyPathState> {};
