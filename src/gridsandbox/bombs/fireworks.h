#pragma once

#include "gridsandbox/bombs/rocket_guns.h"

/// A firework battery: sends up one rocket in a random direction, and goes. It needs no bay.
class FireWorks : public RocketController {
 public:
  static void Describe(engine::Class<FireWorks>& c);

  void UpdateControlelr() override;
  void Active() override;
  void ShowRange() override;

  /// It fires this long plus `attackDuration` after it began to run, and goes as long after that.
  float delayTimeFire = 0;

 private:
  void Initialization() override;

  bool canFire = true;
};
