#pragma once

#include "weapons/bullet.h"

namespace Kelmar {

class BulletBlocker : public weapons::BulletBlocker {};

/// A Kelmar bullet, which spares the weapon that fired it.
class Bullet : public weapons::Bullet {
 public:
  static void Describe(engine::Class<Bullet>& c);

  void Setup(int targetCount, int _damage, float force, engine::Object* _igroneObject);
  void OnTriggerBegin(engine::Collider& other) override;
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<engine::Object> igroneObject;

 protected:
  void HitTarget(engine::Collider& target) override;
};

}  // namespace Kelmar
