#pragma once

#include "creatures/hunter.h"
#include "engine/scene/event.h"

namespace Kelmar {

class BodyPath;

/// A creature that hunts the limbs of living Kelmar ragdolls. Its melee parts do the harm, and wear it out.
class AnimalKelmarController : public engine::Component, public creatures::Hunter {
 public:
  static void Describe(engine::Class<AnimalKelmarController>& c);

  virtual void Setup() { isLife = true; }
  virtual void UpdateController() {}
  /// A random limb of a living ragdoll within `attackRange`, or none.
  virtual engine::Ref<BodyPath> GetEnemy() const;
  int GetMoveDiretion() const override { return currentTarget ? Hunter::GetMoveDiretion() : 1; }
  virtual void OnItemDeath() { Petrify(); }
  /// Takes 1 from its health. Every call that finds none left raises `OnDead`.
  virtual void Active();

  void OnWake() override { Setup(); }
  void OnFrame() override { UpdateController(); }
  void OnContactBegin(const engine::Contact& contact) override;

  int health = 3000;
  engine::Event<> OnDead;
  /// It has touched the ground.
  bool checkGround = false;
  /// A fish may chase.
  bool isReady = false;

 protected:
  /// At its first touch of the ground.
  virtual void OnLanded() {}
  /// Drops a target whose ragdoll is dead.
  bool TargetLives();

  /// It may act.
  bool isLife = false;

 private:
  engine::Ref<body::LimbBase> PickTarget() const override;

  float attackRange = 14;
};

/// A creature that does nothing until it has touched the ground.
class Walker : public AnimalKelmarController {
 public:
  void Setup() override { isLife = false; }

 private:
  void OnLanded() override { isLife = true; }
};

}  // namespace Kelmar
