#pragma once

#include "creatures/titans/transformable.h"
#include "creatures/titans/winged.h"
#include "engine/scene/event.h"

namespace engine {
class ParticleEmitter;
}

namespace titans {

/// Where and how hard the winged laser titan's skills act in one room.
struct LaserSkills {
  float windForce;
  /// The slam rises to the first, drops toward the second and blasts at the third.
  float slamTop;
  float slamBottom;
  float blastHeight;
  float hoverHeight;
  /// It hovers in the middle of the room, instead of above where it stood.
  bool hoversInMiddle;
};

/// A transformable titan with a laser in its right hand. One skill is a gust and a slam, the other a hover from which
/// burning lasers fan out.
template <class Base>
class WingedLaser : public Transformable<Base>, public Winged {
 public:
  static void Describe(engine::Class<WingedLaser>& c);

  void Initialized() override;
  void Arm(engine::Vec2 stick) override;
  void AttackSkill1() override;
  void AttackSkill2() override;
  void OnStep() override;

  /// The arm's laser runs from the first through the second.
  engine::Ref<engine::Object> armPointRight;
  engine::Ref<engine::Object> shotPointRight;
  engine::Sound shotSound;
  /// Seconds between the arm's shots, of a skill's rise, and of the hover.
  float duationAtt = 0;
  float TimeUnlti = 2;
  float timeUlti2 = 2;
  engine::Template Explosion;
  engine::Ref<engine::Object> JetEngine;
  /// Each laser of the fan runs from one of these points through the muzzle of the same index.
  std::vector<engine::Ref<engine::Object>> swings;
  std::vector<engine::Ref<engine::ParticleEmitter>> ShootSwingPos;
  /// The gust begins.
  engine::Event<> onWind;

 protected:
  explicit WingedLaser(const LaserSkills& skills) : skills_(skills) {}

 private:
  void RequestChange(Transformer& transformer, float x) override {
    this->IstitanMode ? transformer.TransferWingedTitan(*this, x) : transformer.TransferWingedCar(*this, x);
  }
  void Stow() override;
  void DelayShoot();
  void Wind();
  engine::Routine Slam();
  engine::Routine LaserFan();
  void Hole();
  void EndStrength();

  LaserSkills skills_;
  float timeShoot = 0;
  /// It hovers at `EndPos`, and has for `timeHole` seconds.
  bool isHole = false;
  float timeHole = 0;
  engine::Vec2 EndPos;
};

}  // namespace titans
