#pragma once

#include <vector>

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

// These traps only move. What their parts do to a ragdoll is up to the components on those parts.
namespace Plovik {

/// Strikes once when it is tapped.
class HammerCtrl : public engine::Component, public ISingleClickAction {
 public:
  static void Describe(engine::Class<HammerCtrl>& c);
  void OnClickAttack();
  void OnClick(engine::Vec2 /*pos*/) override { OnClickAttack(); }

 private:
  engine::Routine Strike();

  engine::RoutineHandle attack;
};

/// Lifts and drops its bar for ever.
class LiftingBar : public engine::Component {
 public:
  void OnStart() override { Run(Exercise()); }

 private:
  engine::Routine Exercise();
};

/// Attacks whenever it is idle and a living ragdoll is in reach.
class AmbushTrap : public engine::Component {
 public:
  static void Describe(engine::Class<AmbushTrap>& c);
  void OnFrame() override;

  bool IsCharacter() const;

  engine::Ref<engine::Object> point;
  float radius = 1;

 private:
  virtual engine::Routine Attack() = 0;

  engine::RoutineHandle attack;
};

/// Swings his axe.
class LumberjackCtrl : public AmbushTrap {
  engine::Routine Attack() override;
};

/// Thrusts with all his knives at once.
class PirateCtrl : public AmbushTrap {
 public:
  static void Describe(engine::Class<PirateCtrl>& c);

  std::vector<engine::Ref<engine::Animator>> animator;

 private:
  engine::Routine Attack() override;
  /// Plays "Knife1" on the first knife, "Knife2" on the second, and so on.
  void PlayNumbered(const std::string& state);
};

/// Swings a hanging blade.
class SlasherCtrl : public AmbushTrap {
 public:
  static void Describe(engine::Class<SlasherCtrl>& c);
  void OnWake() override;

  engine::Ref<engine::RigidBody> slasherRb;
  /// The share of the swing covered in a frame, over time. It must end above 0.
  engine::Curve slashCurve;

 private:
  engine::Routine Attack() override { return Slash(); }
  engine::Routine Slash();
};

}  // namespace Plovik
