/*
 * Stores the damage and level passed to it and looks up the rigid body; here `rb` stays empty
 * until `Setup` runs.
 */
#include "gridsandbox/guns/bullet.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

void Bullet::Describe(Class<Bullet>& c) {
  c.Field("level", &Bullet::level).Field("damage", &Bullet::damage).Field("LayerField", &Bullet::LayerField);
}

void Bullet::Setup(int hitDamage, int gunLevel) {
  damage = hitDamage;
  level = gunLevel;
  rb = Get<RigidBody>();
}

void BlasterBullet::Describe(Class<BlasterBullet>& c) { c.Base<Bullet>(); }
