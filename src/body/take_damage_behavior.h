#pragma once

#include <string>

#include "engine/scene/component.h"

namespace body {
/// How the damage entry treats a sender's hits. Each branch reads the payload of the same name (payload.h).
enum class DamageBranch { kNone, kLaser, kMelee, kBullet, kBlast };
}  // namespace body

/// The base of everything that hurts a limb, in all three sets.
class TakeDamageBehavior : public engine::Component {
 public:
  static void Describe(engine::Class<TakeDamageBehavior>& c);

  /// A sender that takes no branch does no harm through the damage entry.
  virtual body::DamageBranch Branch() const { return body::DamageBranch::kNone; }

  /// The contact impulse from which a contact counts as a hit.
  float implusDamage = 100;
  int damage = 10;
  /// The item's key in the Plovik item bar's table of live items.
  std::string id;
};
