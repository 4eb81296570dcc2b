#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace body {

/// A prop with hit points. Blasts pass it by, and shots only matter to the kinds that say so.
class MaterialBase : public engine::Component {
 public:
  static void Describe(engine::Class<MaterialBase>& c);

  virtual void Shoot(engine::Vec2 /*force*/, engine::Vec2 /*point*/, engine::Vec2 /*direction*/) {}
  virtual void OnContactEntered(const engine::Contact& /*contact*/) {}
  /// Cuts it in two along the line through a world point.
  void SliceObject(engine::Vec2 position, engine::Vec2 direction);

  void OnContactBegin(const engine::Contact& contact) final { OnContactEntered(contact); }

  int maxHeathPoint = 100;
  int healPoint = 100;
  /// The strength that an impact or a shot must exceed to count.
  int implusDamage = 10;

 private:
  /// Decides what becomes of a new piece.
  virtual void AddComponentToChild(engine::Object& piece) = 0;
};

/// Impacts and shots wear it down until it cracks.
class Brick : public MaterialBase {
 public:
  static void Describe(engine::Class<Brick>& c);

  void Shoot(engine::Vec2 force, engine::Vec2 point, engine::Vec2 direction) override;
  void OnContactEntered(const engine::Contact& contact) override;

  engine::Template hitEffect;

 private:
  void WearDown(float strength, engine::Vec2 point, engine::Vec2 direction);
};

}  // namespace body

namespace Plovik {
using body::MaterialBase;

/// Its halves soon vanish.
class Brick : public body::Brick {
  void AddComponentToChild(engine::Object& piece) override;
};
}  // namespace Plovik

namespace Kelmar {
using body::MaterialBase;

/// Its halves are bricks again, down to crumbs.
class Brick : public body::Brick {
  void AddComponentToChild(engine::Object& piece) override;
};
}  // namespace Kelmar
