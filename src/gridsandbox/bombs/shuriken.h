#pragma once

#include "engine/audio/sound.h"
#include "gridsandbox/guns/bullet.h"

/// A throwing star that sticks in the limb it hits, and bounces off all else.
class Shuriken : public Bullet {
 public:
  static void Describe(engine::Class<Shuriken>& c);

  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<engine::Object> arrowTrail;
  engine::Sound hitSound;
  float attackForce = 1000;
};
