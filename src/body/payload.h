#pragma once

#include <variant>

#include "engine/math.h"

namespace engine {
struct Contact;
}

// What a sender tells a Plovik or Kelmar limb about one hit. Points are world points.
namespace body {

/// Sent without a sender, when a neighbouring limb is torn off or destroyed.
struct BareDamage {
  int amount = 0;
  engine::Vec2 point;
  engine::Vec2 direction;
};

struct LaserHit {
  engine::Vec2 point;
  engine::Vec2 direction;
};

struct MeleeHit {
  /// As the weapon received it.
  const engine::Contact& contact;
};

struct BulletHit {
  engine::Vec2 point;
  /// The direction of travel.
  engine::Vec2 direction;
};

struct BlastHit {
  /// 1 at the blast's centre, 0 at the edge of its range.
  float factor = 0;
  engine::Vec2 point;
};

using Payload = std::variant<BareDamage, LaserHit, MeleeHit, BulletHit, BlastHit>;

}  // namespace body
