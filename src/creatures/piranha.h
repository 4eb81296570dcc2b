#pragma once

#include "core/water.h"
#include "creatures/hunter.h"
#include "engine/animation/tween.h"
#include "engine/physics/joint.h"
#include "engine/random.h"

namespace creatures {

/// Hops on land, grows and swims for good once it has met water, and hangs on to the head of what it bites.
/// `SetCreature` is a set's base of creatures.
template <class SetCreature>
class Piranha : public SetCreature {
 public:
  static void Describe(engine::Class<Piranha>& c) {
    c.template Base<SetCreature>()
        .Field("isWaterEnter", &Piranha::isWaterEnter)
        .Field("Scale", &Piranha::Scale)
        .Field("jumpStep", &Piranha::jumpStep)
        .Field("jumpForce", &Piranha::jumpForce)
        .Field("distanceJoint2D", &Piranha::distanceJoint2D)
        .Operation("EnterWater", &Piranha::EnterWater);
  }

  int GetMoveDiretion() const override { return this->SideOfTarget(); }

  void Active() override {
    SetCreature::Active();
    FistAttack();
  }

  void CheckInWater() {
    if (!isWaterEnter && core::IsInsideWater(this->Position())) EnterWater();
  }

  void EnterWater() {
    isWaterEnter = true;
    this->isReady = false;
    Grow(kGrowthSeconds).OnComplete(this, [this] {
      this->isReady = true;
      Scale = kWaterScale;
      this->lockRange = kWaterLockRange;
      this->speed = kWaterSpeed;
    });
  }

  void Jump(int direction) {
    this->rb->AddForce(engine::Vec2{direction * kHopAhead, engine::RandomFloat(kLowHop, kHighHop)} * jumpForce);
  }

  /// Latches on for a while.
  void FistAttack() {
    const engine::Object* head = isFistAttack || !this->currentTarget ? nullptr : HeadOfTarget();
    if (head == nullptr) return;
    isFistAttack = true;
    distanceJoint2D->SetEnabled(true);
    distanceJoint2D->SetConnectedBody(head->Get<engine::RigidBody>());
    distanceJoint2D->SetDistance(0);
    this->Run(EndFistAttack());
  }

  bool isWaterEnter = false;
  float Scale = 1;
  /// Seconds from hop to hop.
  float jumpStep = 0.3F;
  float jumpForce = 500;
  bool isFistAttack = false;
  engine::Ref<engine::DistanceJoint> distanceJoint2D;

 protected:
  virtual engine::Tween Grow(float seconds) = 0;
  /// None when the target's ragdoll has lost it, or is gone.
  virtual engine::Object* HeadOfTarget() const = 0;

  /// Whether it has a target and may go for it.
  bool Lurk() {
    if (this->health <= 0) return false;
    CheckInWater();
    return this->HasTarget() && this->isReady;
  }

  void Chase() {
    if (!this->KeepsTarget()) return;
    if (isWaterEnter) {
      this->FaceTarget(Scale);
      this->MoveAhead(this->Pace());
      return;
    }
    const int direction = GetMoveDiretion();
    this->object().SetLocalScale(engine::Vec2{direction, 1} * Scale);
    _time += engine::FrameTime();
    if (_time <= jumpStep) return;
    _time = 0;
    Jump(direction);
  }

 private:
  // A hop, in multiples of `jumpForce`.
  static constexpr int kHopAhead = 3;
  static constexpr float kLowHop = 10;
  static constexpr float kHighHop = 20;

  static constexpr float kGrowthSeconds = 1;
  static constexpr float kWaterScale = 2;
  static constexpr float kWaterLockRange = 20;
  static constexpr float kWaterSpeed = 600;
  static constexpr float kLatchSeconds = 1.5F;

  engine::Routine EndFistAttack() {
    co_await engine::Seconds(kLatchSeconds);
    isFistAttack = false;
    distanceJoint2D->SetConnectedBody(nullptr);
    distanceJoint2D->SetEnabled(false);
  }

  float _time = 0;
};

}  // namespace creatures
