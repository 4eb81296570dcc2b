#pragma once

#include "body/take_damage_behavior.h"

/// A surface of the grid room: it hurts a limb that slams into it.
class WallDamageBehavior : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<WallDamageBehavior>& c);

  void OnContactBegin(const engine::Contact& contact) override;

  /// Any touch turns the limb's walker round.
  bool checkMove = false;
};
