#pragma once

#include "engine/scene/event.h"

class BodyPath;
class ItemHeathVisible;
struct Localization;

/// The base of every actor placed in the grid room: it acts only in the play phase, once placed, while energy is left.
class ItemController : public engine::Component {
 public:
  static constexpr int kEnergyPerAction = 10;

  static void Describe(engine::Class<ItemController>& c);

  /// The wrapper calls this form first, between wake-up and start. `point` is the target cell's coordinates.
  virtual void Setup(const Localization& variant, int levelIndex, engine::Vec2 point);
  /// And this one right after it, with the level's attack range.
  virtual void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point);
  /// The item stands on the grid.
  virtual void PlacementCompleted();
  virtual void HandleOnGameStarted();
  virtual void HandleOnGameStopped();
  /// The control step: every frame in which the actor may act.
  virtual void UpdateControlelr() {}
  /// Spends the energy of one action.
  virtual void Active();
  /// Called once, when the energy runs out.
  virtual void OnItemDeath() {}
  /// Its bay has brought it all the way out; is about to take it back.
  virtual void OnSlidOut() {}
  virtual void OnSlidingBack() {}

  /// From `min_damage` up to but excluding `max_damage`.
  int GetRandomDamageInRange() const;
  /// A random body part within that distance, or none.
  engine::Ref<BodyPath> GetTarget(float attackRange) const;

  void OnStart() override { Initialization(); }
  /// Lets `UpdateControlelr` run, and sends a spent actor back into its bay.
  void OnFrame() override;

  int level = 0;
  bool isRunning = false;
  engine::Ref<ItemHeathVisible> healVisible;
  int min_damage = 10;
  int max_damage = 10;
  /// The energy left.
  int health = 5;
  engine::Event<> OnRunOutOfEnergy;
  engine::Vec2 PosTaget;

 protected:
  /// At start, so after both setups and after `PlacementCompleted`. Overrides call this first.
  virtual void Initialization();

 private:
  bool hasRunOut_ = false;
};
