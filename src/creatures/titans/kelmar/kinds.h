#pragma once

#include "creatures/titans/burning_edge.h"
#include "creatures/titans/clock.h"
#include "creatures/titans/gunner.h"
#include "creatures/titans/kelmar/titan_controller.h"
#include "creatures/titans/speaker.h"
#include "creatures/titans/swordsman.h"
#include "creatures/titans/winged_gunner.h"
#include "creatures/titans/winged_laser.h"

// The kinds of titan, as the Kelmar sandbox has them.
namespace Kelmar {

class SpeakerTitan : public titans::Speaker<TitanController> {};
class ClockTitanController : public titans::Clock<TitanController> {};
class SwordTitanController : public titans::Swordsman<TitanController> {};
class FireSword : public titans::BurningEdge {};
class GunTitanController : public titans::Gunner<TitanController> {};

/// Hovers above where it stood.
class WingedGunTitanController : public titans::WingedGunner<TitanController> {
 private:
  static constexpr float kHoverHeight = 5;

  engine::Vec2 HoverPoint() const override { return {Position().x, kHoverHeight}; }
  /// The skill has hidden every control, and only a tap on the titan brings them back.
  void OnWaiting(bool waiting) override { Tutorial->SetActive(waiting); }
};

class WingedLaserTitanController : public titans::WingedLaser<TitanController> {
 public:
  WingedLaserTitanController()
      : WingedLaser({.windForce = 3000,
                     .slamTop = 5,
                     .slamBottom = 0,
                     .blastHeight = 0,
                     .hoverHeight = 3.5F,
                     .hoversInMiddle = false}) {}
};

}  // namespace Kelmar
