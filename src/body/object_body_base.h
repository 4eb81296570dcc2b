#pragma once

#include "body/breakable.h"

/// A breakable of the Kelmar set: it shatters into a few pieces, which stay.
class ObjectBodyBase : public body::Breakable {
 public:
  void ExploisionToBodyA(engine::Vec2 position, engine::Vec2 force) { ExploisionToBodyAtPosition(position, force); }

 private:
  int DrawCutCount() const override;
  void PushByBlast(engine::RigidBody& rigid, engine::Vec2 position, engine::Vec2 force) override;
};

/// An axe, whose pieces are harmless.
class AxeBody : public ObjectBodyBase {};
