#pragma once

#include "weapons/fire_active_object.h"
#include "weapons/kelmar/explosives.h"
#include "weapons/plovik/explosives.h"

namespace Plovik {

/// A petrol can, which fire sets off. It flares twice over.
class PetrogasBody : public Explosives, public IFireActiveObject {
 public:
  void Active() override { Blast(); }

 private:
  engine::Routine DOExplosivesActive() override;
};

}  // namespace Plovik

namespace Kelmar {

/// A petrol can, which fire sets off. Its flames do all the harm.
class PetrogasBody : public Explosives, public IFireActiveObject {
 public:
  void Active() override { ExplosivesActive(); }
  void ExplosivesActive() override;
};

}  // namespace Kelmar
