#pragma once

#include "creatures/kelmar/animal_kelmar_controller.h"
#include "creatures/piranha.h"
#include "creatures/shark.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"

/// The Kelmar shark.
class SmallSharkKelmarController : public creatures::Shark<Kelmar::AnimalKelmarController> {
 public:
  void Setup() override { isReady = false; }
  void UpdateController() override { Prowl(); }
};

/// A shark that leaves a brood when it dies.
class BigSharkKelmar : public SmallSharkKelmarController {
 public:
  static void Describe(engine::Class<BigSharkKelmar>& c);

  /// Every call brings a new brood: whatever raises it must also switch the bite off.
  void OnItemDeath() override;

  std::vector<engine::Template> smallSharks;
  engine::Sound activeDeathClip;
};

/// The Kelmar piranha, which loses interest in the dead.
class PhirahaKelmar : public creatures::Piranha<Kelmar::AnimalKelmarController> {
 public:
  void Setup() override { isReady = false; }
  void UpdateController() override;

 private:
  void OnLanded() override { isReady = true; }
  engine::Tween Grow(float seconds) override;
  engine::Object* HeadOfTarget() const override;
};
