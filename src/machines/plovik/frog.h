#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
class RigidBody;
class SpringJoint;
}  // namespace engine

namespace Plovik {

class RagdollController;

/// One frog's tongue: it shoots out to a limb, reels it in and tears it off. The frog's picture is on its first child.
class FrogItem : public engine::Component {
 public:
  static void Describe(engine::Class<FrogItem>& c);
  void OnWake() override;
  void OnFrame() override;

  /// Lets go of whatever it holds and goes for `target`.
  void ResetData(engine::Object* target);
  /// Brings its target to the height of the mouth.
  void Movebody();
  /// The point at `t` of an arc that bulges upward by `height`.
  static engine::Vec2 SampleParabola(engine::Vec2 start, engine::Vec2 end, float height, float t);

  /// The mouth, and the limb.
  engine::Ref<engine::Object> Ta;
  engine::Ref<engine::Object> Tb;
  /// The height of the tongue's arc.
  float h = 0;
  engine::Sprite frogAttack;
  engine::Sprite frogDef;
  /// What the limb is pulled to.
  engine::Ref<engine::RigidBody> rb;

 private:
  engine::Routine Attack();
  /// Draws that many steps of the arc.
  void MoveByTarget(int steps);
  engine::Routine MoveValues();
  engine::Routine RemoveBodyBath();
  void LetGo();
  /// Lets go, and has the trap search again.
  void Finish();
  void ShowFrog(const engine::Sprite& look);

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::SpringJoint> springJoint;
  engine::RoutineHandle removeBody;
  /// It was given a target, and it has reached it.
  bool isAttack = false;
  bool isAttcking = false;
};

/// Has its two tongues take a ragdoll apart, a pair of limbs at a time.
class FrogCtrl : public engine::Component {
 public:
  static void Describe(engine::Class<FrogCtrl>& c);
  void OnFrame() override;

  /// Forgets the pair, so that the search goes on.
  void ResetObj();
  /// The same, after a long rest.
  void ReAttack();

  engine::Ref<engine::Object> point;
  float radius = 1;
  engine::LayerMask layerMask;
  /// The tongues for the right and the left limb.
  std::vector<engine::Ref<FrogItem>> tests;
  engine::Ref<RagdollController> ragdoll;
  /// The pair to take next.
  int count = 0;
  bool isFoundTarget = false;

 private:
  /// True once both limbs of the next pair are found.
  bool IsCharacter();

  engine::Ref<engine::Object> objRight;
  engine::Ref<engine::Object> objLeft;
};

}  // namespace Plovik
