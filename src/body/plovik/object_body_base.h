#pragma once

#include "body/breakable.h"

namespace Plovik {

/// A breakable of the Plovik set: it shatters into many pieces, which vanish after a while.
class ObjectBodyBase : public body::Breakable {
 public:
  static void Describe(engine::Class<ObjectBodyBase>& c);

  /// Shatters every sprite on and below the object, and destroys it.
  void SliceChildObject(float force);

 private:
  int DrawCutCount() const override;
  void PushByBlast(engine::RigidBody& rigid, engine::Vec2 position, engine::Vec2 force) override;
  void LetLoose(engine::Object& piece) override;
};

/// An axe, whose pieces are harmless.
class AxeBody : public ObjectBodyBase {};

}  // namespace Plovik
