#pragma once

#include "creatures/titans/grid/titan_controller.h"
#include "creatures/titans/twin_guns.h"
#include "creatures/titans/winged.h"

/// A titan whose transfer button switches between walking and flying. Its right hand fires a laser; its left hand
/// throws explosives on foot, and fires a second laser in flight.
class AngelNoelController : public titans::TwinGuns<TitanController>, public titans::Winged {
 public:
  static void Describe(engine::Class<AngelNoelController>& c);
  AngelNoelController();

  void Initialized() override;
  void Move(engine::Vec2 stick) override;
  void Arm(engine::Vec2 stick) override;
  void Transfer() override;

  float speedFly = 0;
  /// The left hand's two looks, and their muzzles. A laser runs from its muzzle through its shot point.
  engine::Ref<engine::Object> gunLeftVisual;
  engine::Ref<engine::Object> tukeyLeftVisual;
  engine::Ref<engine::ParticleEmitter> muzzleLeftGun;
  engine::Ref<engine::ParticleEmitter> muzzleLeftTukey;

 private:
  void ShootLeft() override;
  void ShootRight() override { ShootLaser(*muzzleRight, *shotPointRight); }
  void ShootLaser(engine::ParticleEmitter& muzzle, const engine::Object& shotPoint);
  void ShowLeftGun(bool gun);

  bool FlyMode = false;
  engine::RoutineHandle folding_;
};
