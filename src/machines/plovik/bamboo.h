#pragma once

#include "engine/scene/component.h"

namespace Plovik {

class RagdollController;

/// A shoot that impales the first ragdoll to touch it.
class BambooCollison : public engine::Component {
 public:
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  /// Fixes the spike to the head, once the distance joint has drawn the two together.
  engine::Routine SetUp(engine::Ref<RagdollController> ragdoll);
};

/// Holds the impaled ragdoll up in the air, except while the player drags it. Disabled until there is one.
class BambooAction : public engine::Component {
 public:
  static void Describe(engine::Class<BambooAction>& c);
  void OnFrame() override;

  void Init(RagdollController& victim);
  /// Has it sprout and climb, over and over, with or without a victim. It never does so by itself.
  void MoveBamboo();

  /// The grown stem, which shows from then on.
  engine::Ref<engine::Object> stem;

 private:
  bool IsVictimDragged() const;
  engine::Routine Climb();

  engine::Ref<RagdollController> ragdoll;
  /// It has settled on `endPosition`.
  bool isHoling = false;
  /// Where the head was.
  engine::Vec2 startPosition;
  engine::Vec2 endPosition;
  engine::RoutineHandle climbing_;
};

}  // namespace Plovik
