#pragma once

#include "creatures/kelmar/animal_kelmar_controller.h"

/// Runs its target down, dead or alive.
class DeerKelmarController : public Kelmar::Walker {
 public:
  void UpdateController() override {
    if (isLife && HasTarget() && KeepsTarget()) Charge(2);
  }
};

/// A duck with antlers, which flies at its target.
class DeerDuckKelmar : public Kelmar::AnimalKelmarController {
 public:
  int GetMoveDiretion() const override { return SideOfTarget(); }
  void UpdateController() override {
    if (health > 0 && isLife) Fly(Pace(), 1);
  }
};

/// Marks a deer; it does nothing.
class DeerMarkerKelmar : public engine::Component {};
