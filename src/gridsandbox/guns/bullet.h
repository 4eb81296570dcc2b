#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}  // namespace engine

/// The base of what the wall guns fire. It does nothing by itself.
class Bullet : public engine::Component {
 public:
  static void Describe(engine::Class<Bullet>& c);

  virtual void Setup(int hitDamage, int gunLevel);

  /// The coins that a hit pays.
  int level = 0;
  int damage = 0;
  /// The layers that some kinds fly through.
  engine::LayerMask LayerField{0};

 protected:
  engine::Ref<engine::RigidBody> rb;
};

/// The blaster's bolt, whose template carries its own hit.
class BlasterBullet : public Bullet {
 public:
  static void Describe(engine::Class<BlasterBullet>& c);
};
