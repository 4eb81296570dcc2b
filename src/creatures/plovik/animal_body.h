#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Plovik {

/// Lets any weapon kill a creature, and keeps it counted in the item bar.
class AnimalBody : public engine::Component {
 public:
  static void Describe(engine::Class<AnimalBody>& c);

  /// Kills it, once. `force` scatters the pieces.
  void AttackToBody(engine::Vec2 position, engine::Vec2 direction, float force);
  /// Bursts one of its pictures into pieces that lie about for a while.
  virtual void SliceObject(engine::Object& part, float force);

  void OnStart() override;
  void OnDestroy() override;

  /// It vanishes instead of falling apart.
  bool destroyBody = false;
  /// Its name in the item bar's live counts.
  std::string id;

 private:
  bool counted_ = false;
};

/// Attacks the object's `AnimalBody`, if it has one.
void HitCreature(const engine::Object& struck, engine::Vec2 position, engine::Vec2 direction, float force);

}  // namespace Plovik
