#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class Collider;
}  // namespace engine

namespace grid {

/// The colliders of the limbs that lie in a trigger.
class LimbArea {
 public:
  /// Anything but a limb is ignored.
  void Enter(engine::Collider& collider);
  /// True when it was the last one inside.
  bool Leave(engine::Collider& collider);

  /// A copy, since hurting a limb can take it out of the area.
  std::vector<engine::Ref<engine::Collider>> Colliders() const;
  int Count() const;

 private:
  std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace grid
