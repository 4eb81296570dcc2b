#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Plovik {

/// A nozzle that sucks in the melee weapons to its right, holds them, and leaves them brittle.
class VacumAttack : public engine::Component {
 public:
  static void Describe(engine::Class<VacumAttack>& c);
  void OnWake() override { parent = object().Parent(); }
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;

  float gravityRadius = 20;
  float gravityForce = 100;
  engine::LayerMask mask;
  engine::Ref<engine::Object> pointCenter;
  std::vector<engine::Ref<engine::Object>> itemSuckeds;

 private:
  void GravityUpdater() const;
  void MoveItemSucked();

  /// It works only while it is on this.
  engine::Ref<engine::Object> parent;
};

}  // namespace Plovik
