#pragma once

#include "gridsandbox/item_controller.h"

namespace grid {

/// A trap that catches the first ragdoll to enter its trigger by the head, and keeps it for good.
class SeatTrap : public ItemController {
 public:
  static void Describe(engine::Class<SeatTrap>& c);

  void OnTriggerBegin(engine::Collider& other) override;

  /// Where the head is held. It has a rigid body.
  engine::Ref<engine::Object> Gim;
  /// It has a victim.
  bool IsGim = false;
  float attackDuration = 2;

 protected:
  /// The head is held already.
  virtual void OnCaught(BodyPath& head) = 0;
  /// Counts this frame, while it has a victim. True at the end of each period.
  bool IsActionDue();
  static void Strap(engine::Object& anchor, const BodyPath& limb);

  float timeAttack = 0;
};

}  // namespace grid

/// Holds its victim and tightens, which does no harm.
class GarroteController : public grid::SeatTrap {
 public:
  static void Describe(engine::Class<GarroteController>& c);

  void UpdateControlelr() override;

  /// Shown once it has a victim.
  engine::Ref<engine::Object> push;

 private:
  void OnCaught(BodyPath& /*head*/) override { push->SetActive(true); }
};
