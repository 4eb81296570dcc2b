#pragma once

#include "body/limb_base.h"

// The last two damage states, which all three sets share. `Base` is the set's `BodyPathState`.
namespace body {

/// Cut off at its joint. A vital limb that dies of this takes all its ragdoll's balance with it.
template <class Base>
class CutState : public Base {
 public:
  void EnterState(LimbBase& limb) override {
    Base::EnterState(limb);
    limb.DestroyHingeJoint();
    this->SetHealth(limb.healState_2);
    limb.RestoreCollisions();
  }
  void Death() override {
    Base::Death();
    this->limb().SlicePath();
    this->limb().VitalKill();
  }
};

/// The last state before the limb is destroyed.
template <class Base>
class PiecedState : public Base {
 public:
  void EnterState(LimbBase& limb) override {
    Base::EnterState(limb);
    this->SetHealth(limb.healState_2);
  }
  void Death() override {
    Base::Death();
    this->limb().DestroyBodyPath();
  }
};

}  // namespace body
