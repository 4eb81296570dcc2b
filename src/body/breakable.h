#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/event.h"

namespace engine {
class RigidBody;
}

namespace body {

/// A prop or weapon without health: one impact, hit, shot or blast above its threshold breaks it into pieces, once.
/// Positions are world points.
class Breakable : public engine::Component {
 public:
  static void Describe(engine::Class<Breakable>& c);

  /// Cuts it along the line when `damage` is above the threshold.
  void AttackToBody(engine::Vec2 position, engine::Vec2 direction, int damage);
  /// The same for a shot's force.
  void ShootToBody(engine::Vec2 position, engine::Vec2 force, engine::Vec2 direction);
  /// Pushes it, and shatters it when the force is above the threshold. The Plovik set does not read `position`.
  void ExploisionToBody(engine::Vec2 position, engine::Vec2 force);
  /// Pushes it and shatters it, whatever the force.
  void ExploisionToBodyAtPosition(engine::Vec2 position, engine::Vec2 force);

  /// Shatters it.
  void SliceObject(float force);
  /// Cuts it in two.
  void SliceObject(engine::Vec2 position, engine::Vec2 direction);

  /// Cuts it along the normal of an impact above the threshold.
  void OnContactEntered(const engine::Contact& contact);

  void OnContactBegin(const engine::Contact& contact) override { OnContactEntered(contact); }

  float breakImplus = 400;
  engine::Sound breakSound;
  /// Raised after a cut along a line.
  engine::Event<> OnExpolision;

 protected:
  /// Shatters a sprite and sees to its pieces.
  void Shatter(engine::Object& sprite, float force);
  /// Gives a new piece its behaviour.
  virtual void AddComponentToChild(engine::Object& /*piece*/) {}

 private:
  virtual int DrawCutCount() const = 0;
  virtual void PushByBlast(engine::RigidBody& rigid, engine::Vec2 position, engine::Vec2 force) = 0;
  /// Sets a piece, or a part that came off, free.
  virtual void LetLoose(engine::Object& piece);
  void Adopt(const std::vector<engine::Ref<engine::Object>>& pieces);
  void ReleaseConstraints();
};

}  // namespace body
