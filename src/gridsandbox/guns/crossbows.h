#pragma once

#include "engine/audio/sound.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "gridsandbox/guns/ranged_wall_controller.h"

namespace grid {

/// Shoots an arrow, and looks empty for half of its period.
class Crossbow : public RangedWallController {
 public:
  static void Describe(engine::Class<Crossbow>& c);

  void Active() override;
  void Ready() { ShowLoaded(true); }

  engine::Template arrowBullet;
  engine::Ref<engine::Object> shotPoint;
  engine::Sound shotSound;
  float shotForce = 0;

 protected:
  virtual void ShowLoaded(bool loaded) = 0;
};

}  // namespace grid

/// Has one picture with its arrow and one without.
class CrossBowController : public grid::Crossbow {
 public:
  static void Describe(engine::Class<CrossBowController>& c);

  engine::Ref<engine::SpriteRenderer> crossbowRenderer;
  engine::Sprite shoted;
  engine::Sprite ready;

 private:
  void ShowLoaded(bool loaded) override;
};

/// Carries its next arrow as a part of its own.
class CrossbowController2 : public grid::Crossbow {
 public:
  static void Describe(engine::Class<CrossbowController2>& c);

  engine::Ref<engine::Object> crossbowArm;
  engine::Ref<engine::Object> arrowVisible;

 private:
  engine::Object& AimingPart() const override { return *crossbowArm; }
  void ShowLoaded(bool loaded) override { arrowVisible->SetActive(loaded); }
};
