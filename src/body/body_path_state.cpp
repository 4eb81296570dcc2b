/*
 * Applies damage to a limb: the sender's branch picks the payload and its handler, which takes
 * health, marks the picture, spawns blood and may pay a reward or play a sound. The death test
 * comes after the handler, so it sees the health that is left. Melee is left to the derived
 * states.
 */
#include "body/body_path_state.h"

#include "body/limb.h"
#include "body/take_damage_behavior.h"
#include "controls/sandbox_references.h"
#include "controls/sandbox_sounds.h"

using engine::Vec2;

namespace body {
namespace {
constexpr int kIntactHealth = 100;

// The diameters of wounds.
constexpr int kArrowWound = 1;
constexpr int kBulletWound = 2;
constexpr int kLaserWound = 8;
constexpr int kTornWound = 10;
constexpr float kSmallestBlastWound = 5;
constexpr float kLargestBlastWound = 20;
}  // namespace

BodyPathState::BodyPathState(int bleedAmount) : LimbState(kIntactHealth, bleedAmount) {}

// The cast is unchecked, so this state may only be entered on a limb that is a Limb.
Limb& BodyPathState::bodyPath() const { return static_cast<Limb&>(limb()); }

// Branch and payload must agree, since std::get throws when the variant holds another type. A
// sender with the branch kNone does no damage, yet the death test still runs.
void BodyPathState::TakeDamageToBodyPath(const TakeDamageBehavior* sender, const Payload& payload) {
  if (sender == nullptr) {
    TakeBare(std::get<BareDamage>(payload));
  } else {
    switch (sender->Branch()) {
      case DamageBranch::kNone:
        break;
      case DamageBranch::kLaser:
        TakeLaser(std::get<LaserHit>(payload));
        break;
      case DamageBranch::kMelee:
        TakeMelee(*sender, std::get<MeleeHit>(payload).contact);
        PlayHitSound();
        break;
      case DamageBranch::kBullet:
        TakeBullet(sender->damage, std::get<BulletHit>(payload));
        break;
      case DamageBranch::kBlast:
        TakeBlast(sender->damage, std::get<BlastHit>(payload));
        break;
    }
  }
  TestDeath();
}

void BodyPathState::HitArrow(Vec2 position, Vec2 direction, int damage) {
  LoseHealth(damage);
  Wound(position, direction, kArrowWound);
}

void BodyPathState::TakeBare(const BareDamage& hit) {
  LoseHealth(hit.amount);
  bodyPath().AddBloodToBody(hit.point, kTornWound);
  bodyPath().addLocalDripping(hit.point, hit.direction);
}

// Takes no health itself; the laser's effect is the wound and the severed joint.
void BodyPathState::TakeLaser(const LaserHit& hit) {
  Wound(hit.point, hit.direction, kLaserWound);
  Reward(hit.point);
  bodyPath().DestroyHingeJoint();
}

void BodyPathState::TakeBullet(int damage, const BulletHit& hit) {
  LoseHealth(damage);
  // Reversed, so the blood leaves against the bullet's direction.
  Wound(hit.point, -hit.direction, kBulletWound);
  Reward(hit.point);
  PlayHitSound();
}

void BodyPathState::TakeBlast(int damage, const BlastHit& hit) {
  // A limb whose centre lies beyond the range gets a negative factor, which must not heal it.
  LoseHealth(std::max(0, static_cast<int>(hit.factor * static_cast<float>(damage))));
  // A hit exactly at the limb's centre gives no direction, so up stands in for it.
  const Vec2 outward = hit.point - bodyPath().Position();
  // A factor of 0.5 gives 12.5, cut to a diameter of 12.
  Wound(hit.point, outward.IsZero() ? engine::kUp : outward,
        static_cast<int>(engine::Lerp(kSmallestBlastWound, kLargestBlastWound, hit.factor)));
  Reward(hit.point);
  PlayHitSound();
}

void BodyPathState::Wound(Vec2 point, Vec2 direction, int diameter) {
  bodyPath().AddBloodToBody(point, diameter);
  bodyPath().SpawnBlood(point, direction);
}

void BodyPathState::ShowSparks(Vec2 point) {
  if (const auto references = controls::SandboxReferences::Current()) {
    bodyPath().AddHitEffect(point, references->metalhitPrefap);
  }
}

void BodyPathState::PlayHitSound() { controls::PlayBodyHit(bodyPath().hitClip); }

}  // namespace body
