#pragma once

#include "body/grid/body_path.h"
#include "engine/physics/rigid_body.h"
#include "fighters/grid/ragdoll_controller.h"
#include "support/grid_room.h"

/// The grid room with everything owned, and things to hurt in it.
class GridVictims : public testing::Test {
 protected:
  GridVictims() { room.OwnEverything(); }

  /// Places a level on the middle of the floor, and gives its actor.
  template <class Actor>
  engine::Ref<Actor> Mount(const std::string& level) {
    return room.Place(level, localization::bottom)->template GetInTree<Actor>();
  }

  /// A dummy on the floor that walks toward the middle.
  engine::Ref<RagdollController> Walker(float x) {
    const auto walker = room.AddWalker({x, -3.4F});
    walker->moveLeft = x > 0;
    return walker;
  }

  /// One that stands still.
  engine::Ref<RagdollController> Stander(float x) {
    const auto stander = Walker(x);
    stander->canMove = false;
    return stander;
  }

  /// A weightless limb of mass 2 and drag 1 that belongs to nobody. It lasts for two seconds.
  engine::Ref<BodyPath> LooseLimb(engine::Vec2 position) {
    const auto limb = room.Build(R"({"layer": 7, "components": {"BodyPath": {}, "CircleCollider": {"radius": 0.1},
        "RigidBody": {"mass": 2, "drag": 1, "gravityScale": 0}}})");
    limb->SetPosition(position);
    return limb->Get<BodyPath>();
  }

  /// The health that a limb has lost, for as long as it is in its first state.
  static int Lost(const BodyPath& limb) {
    constexpr int kIntact = 10000;
    return kIntact - limb.currentState->curentHealth();
  }

  GridRoom room;
};
