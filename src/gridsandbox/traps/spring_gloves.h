#pragma once

#include "gridsandbox/traps/threshold_trap.h"

namespace engine {
class Animator;
class LineRenderer;
class ParticleEmitter;
}  // namespace engine

/// Punches whatever fills its trigger along its own +x.
class SpringGloves : public grid::ThresholdTrap {
 public:
  static void Describe(engine::Class<SpringGloves>& c);

  void UpdateControlelr() override;
  void Active() override;
  void OnLateFrame() override;

  engine::Ref<engine::ParticleEmitter> punchEffect;
  /// The spring, drawn from `_start` to `_end`.
  engine::Ref<engine::LineRenderer> m_line;
  engine::Ref<engine::Object> _start;
  engine::Ref<engine::Object> _end;
  engine::Ref<engine::Animator> m_anim;
  float pushForce = 0;
};
