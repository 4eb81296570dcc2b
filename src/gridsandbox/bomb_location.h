#pragma once

#include "gridsandbox/fan_blast.h"

/// The base of the explosives that first travel to a point. Subclasses decide when it goes off.
class BombLocation : public grid::FanBlast {
 public:
  virtual void Setup(int damage, ItemController* owner, engine::Vec2 point);
  virtual void MoveToLocation() {}
  /// The fan, with the damage it was given and its owner's level in coins.
  void DoExplosive() override;
  /// The placed item goes with it.
  void DestroyOject() override;

  engine::Vec2 PosTarget;

 protected:
  int _curentDame = 0;
};
