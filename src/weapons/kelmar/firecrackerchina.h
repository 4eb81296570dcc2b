#pragma once

#include "weapons/kelmar/active_cannon.h"

namespace Kelmar {

/// A firework battery: each press sends off a volley of rockets, with random muzzles, forces and fuses.
class firecrackerchina : public ActiveCannon {
 public:
  static void Describe(engine::Class<firecrackerchina>& c);

  int count = 5;
  std::vector<engine::Ref<engine::Object>> shotPoints;

 private:
  void Fire() override { Run(ShotProcess()); }
  engine::Routine ShotProcess();
};

}  // namespace Kelmar
