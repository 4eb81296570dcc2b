#pragma once

#include "gridsandbox/traps/threshold_trap.h"

namespace engine {
class RigidBody;
}  // namespace engine
class ConnectTriggerAttack;

/// Drops a blade, whose own components do the harm.
class GuilottineContrller : public grid::ThresholdTrap {
 public:
  static void Describe(engine::Class<GuilottineContrller>& c);

  void Active() override;

  engine::Ref<ConnectTriggerAttack> attack;
  /// The blade.
  engine::Ref<engine::RigidBody> m_exeRb;
  engine::Ref<engine::Object> startPoint;
  engine::Ref<engine::Object> endPoint;
  /// The share of the way down, over the 0.2 seconds of the drop.
  engine::Curve curve;

 protected:
  virtual void StartActive();

 private:
  engine::Routine DropAndRise();

  engine::RoutineHandle strike_;
};

/// Swings an axe through two angles and back.
class PendulumAxeController : public GuilottineContrller {
 public:
  static void Describe(engine::Class<PendulumAxeController>& c);

  /// The swinging part, and its two local angles.
  engine::Ref<engine::Object> Xoay;
  float First = 0;
  float Sec = 0;
  /// Seconds for a quarter of the swing.
  float speed = 0;

 private:
  void StartActive() override;

  bool isXoay = false;
};

/// Snaps its jaw shut.
class CaimanController : public GuilottineContrller {
 public:
  static void Describe(engine::Class<CaimanController>& c);

  engine::Ref<engine::Object> jaw;
  /// The open jaw's local angle.
  float EndPos = 0;
  /// Seconds to shut.
  float timeTap = 0;

 private:
  void StartActive() override;
};
