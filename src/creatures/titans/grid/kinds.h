#pragma once

#include "creatures/titans/burning_edge.h"
#include "creatures/titans/clock.h"
#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/gunner.h"
#include "creatures/titans/speaker.h"
#include "creatures/titans/swordsman.h"
#include "creatures/titans/winged_gunner.h"
#include "creatures/titans/winged_laser.h"

// The kinds of titan, as the grid room has them.

/// Adds a skill: three pairs of shots.
class SpeakerTitan : public titans::Speaker<TitanController> {
 public:
  void AttackSkill1() override;

 private:
  engine::Routine StartSkill1();
};

/// Hides the controls until time has stopped.
class ClockTitanController : public titans::Clock<TitanController> {
 private:
  void OnRaiseBegun() override { HideControls(); }
  void OnTimeFrozen() override { ShowControls(); }
};

/// Hides the controls for its whole skill.
class SwordTitanController : public titans::Swordsman<TitanController> {
 private:
  void OnSkillBegun() override { HideControls(); }
  void OnSkillEnded() override { ShowControls(); }
};

/// Each touch also takes a point of health and pays a coin.
class FireSword : public titans::BurningEdge {
 private:
  void Wound(body::LimbBase& limb) override;
};

class GunTitanController : public titans::Gunner<TitanController> {};

/// Hovers in the middle of the room, and its aura has a sound.
class WingedGunTitanController : public titans::WingedGunner<TitanController> {
 public:
  static void Describe(engine::Class<WingedGunTitanController>& c);

  engine::Sound unltiSound;

 private:
  static constexpr engine::Vec2 kHoverPoint{0, 1.2F};

  engine::Vec2 HoverPoint() const override { return kHoverPoint; }
  void OnAuraLit() override;
};

class WingedLaserTitanController : public titans::WingedLaser<TitanController> {
 public:
  WingedLaserTitanController()
      : WingedLaser({.windForce = 15000,
                     .slamTop = 1,
                     .slamBottom = -5,
                     .blastHeight = -4.2F,
                     .hoverHeight = 1.2F,
                     .hoversInMiddle = true}) {}
};
