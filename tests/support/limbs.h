#pragma once

#include "body/limb.h"
#include "body/take_damage_behavior.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "support/game_test.h"

/// A sender that takes any branch of the damage entry. It is no part of the scene.
class TestSender : public TakeDamageBehavior {
 public:
  TestSender(body::DamageBranch branch, int hitDamage) : branch_(branch) { damage = hitDamage; }
  body::DamageBranch Branch() const override { return branch_; }

 private:
  body::DamageBranch branch_;
};

/// A head-on contact of exactly that strength, at the other object's position.
class TestContact {
 public:
  TestContact(engine::Object& own, engine::Object& other, float impulse)
      : point_{other.Position(), engine::kUp, impulse, 0},
        contact_{*own.Get<engine::Collider>(),
                 *other.Get<engine::Collider>(),
                 point_.point,
                 point_.normal,
                 {},
                 impulse,
                 0,
                 {&point_, 1}} {}
  TestContact(const TestContact&) = delete;

  operator const engine::Contact&() const { return contact_; }
  TestContact& At(engine::Vec2 point) {
    contact_.point = point_.point = point;
    return *this;
  }

 private:
  engine::ContactPoint point_;
  engine::Contact contact_;
};

/// Spawns a ragdoll on the floor and lets it start.
inline engine::Ref<engine::Object> Stand(TestGame& game, const std::string& templateName, float x = 0) {
  const auto ragdoll = game.Spawn(templateName, {x, 0.02});
  game.RunFrames(2);
  return ragdoll;
}

template <class T = body::Limb>
engine::Ref<T> LimbOf(const engine::Object* ragdoll, const char* name) {
  return ragdoll->Descendant(name)->Get<T>();
}

template <class State>
bool IsIn(const body::LimbBase* limb) {
  return dynamic_cast<State*>(&limb->State()) != nullptr;
}

inline int HealthOf(const body::LimbBase* limb) { return limb->State().curentHealth(); }
inline bool IsJointed(const body::LimbBase* limb) { return limb->Get<engine::HingeJoint>() != nullptr; }
inline engine::PixelBuffer PixelsOf(const body::LimbBase* limb) {
  return limb->Get<engine::SpriteRenderer>()->Pixels();
}

inline int DifferingPixels(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
  int count = 0;
  for (size_t i = 0; i < a.All().size(); ++i) count += a.All()[i] != b.All()[i] ? 1 : 0;
  return count;
}

/// One bullet into the middle of the limb.
inline void Shoot(body::Limb* limb, int damage) {
  const TestSender bullet(body::DamageBranch::kBullet, damage);
  limb->TakeHit(&bullet, body::BulletHit{limb->Position(), engine::kRight});
}
