#pragma once

#include <map>
#include <utility>

#include "engine/scene/component.h"

namespace engine {

class Collider;

/// Brings back dynamic bodies that have got behind the walls of a room: made there, or squeezed or teleported through.
/// A body that would pass through that wall anyway may lie in it or beyond, but once a step carries its centre further
/// in than a body that the wall stops may lie, it is laid back as well, unless joints tie it to something that the
/// solver does not move (a trap to its mount). Limbs hinged together are laid back together, and one that something
/// keeps putting back in a wall is laid back no further than keeps it partly in sight.
class Enclosure final : public Component {
 public:
  static void Describe(Class<Enclosure>& c);

  /// Upright boxes. The room is the space between them.
  Ref<Collider> left;
  Ref<Collider> right;
  Ref<Collider> floor;
  Ref<Collider> ceiling;
  /// How deep in a wall the centre of a body that the wall stops may be; a thin body may go less deep, keeping part of
  /// itself in sight.
  float slack = 0.5F;

  /// Moves a whole tree by just as much as brings its solid colliders out of the walls, so that its joints stay at
  /// rest.
  void Admit(Object& tree) const;

  void OnStep() override;

  /// How often a body that lies in a wall, or lay there a moment ago, has had to be laid back from it.
  struct Holding {
    /// Lay-backs running, each soon after the one before.
    int laidBack = 0;
    /// Steps since its centre was last in the wall.
    int outside = 0;
  };

  /// By body and wall.
  using Holdings = std::map<std::pair<int, size_t>, Holding>;

 private:
  /// Of the bodies that have had to be laid back, while they lie in a wall or may yet come back into it.
  Holdings holdings_;
};

}  // namespace engine
