/*
 * Ties a creature's readiness to being in water. Prowl refreshes that state first and then moves
 * and turns the shark, so a derived class has to call it regularly.
 */
#pragma once

#include "core/water.h"
#include "creatures/hunter.h"

namespace creatures {

/// Hunts in the water and nowhere else. `SetCreature` is a set's base of creatures.
template <class SetCreature>
class Shark : public SetCreature {
 public:
  static void Describe(engine::Class<Shark>& c) {
    c.template Base<SetCreature>()
        .Field("isWaterEnter", &Shark::isWaterEnter)
        .Operation("EnterWater", &Shark::EnterWater);
  }

  int GetMoveDiretion() const override { return this->SideOfTarget(); }

  void CheckInWater() {
    if (!core::IsInsideWater(this->Position())) {
      // Only the flags are cleared; the range and speed set on entry stay.
      isWaterEnter = this->isReady = false;
    } else if (!isWaterEnter) {
      // Runs once per entry, as `isWaterEnter` then blocks it until the shark has left the water.
      EnterWater();
    }
  }

  void EnterWater() {
    isWaterEnter = this->isReady = true;
    this->lockRange = kWaterLockRange;
    this->speed = kWaterSpeed;
  }

  bool isWaterEnter = false;

 protected:
  void Prowl() {
    if (this->health <= 0) return;
    CheckInWater();
    if (!this->HasTarget() || !this->isReady || !this->KeepsTarget()) return;
    this->MoveAhead(this->Pace());
    this->FaceTarget();
  }

 private:
  static constexpr float kWaterLockRange = 20;
  static constexpr float kWaterSpeed = 300;
};

}  // namespace creatures
