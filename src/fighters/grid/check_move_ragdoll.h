#pragma once

#include "engine/scene/component.h"

class RagdollController;

/// A trigger on a walker's chest that turns it round before it bumps into something.
class CheckMoveRagdoll : public engine::Component {
 public:
  static void Describe(engine::Class<CheckMoveRagdoll>& c);

  void OnTriggerBegin(engine::Collider& other) override;
  /// A wall turns a walker once for each limb that touches it, which can leave it facing that wall.
  void OnTriggerStay(engine::Collider& other) override { OnTriggerBegin(other); }

  engine::Ref<RagdollController> Controller;
  engine::LayerMask obstacles;
};
