/*
 * Bleeds a hurt limb in ticks and runs the death handler when the health is gone.
 */
#include "body/limb_state.h"

#include "body/limb_base.h"

namespace body {
namespace {
constexpr float kBleedSeconds = 1;
}

void LimbState::UpdateState() {
  if (!limb_->hurt) return;
  hurtDeltatime += engine::FrameTime();
  if (hurtDeltatime <= kBleedSeconds) return;
  // The overshoot is dropped: at 1.02 seconds the count restarts from 0.
  hurtDeltatime = 0;
  LoseHealth(amout);
  TestDeath();
}

void LimbState::SetHealth(int health) { m_curentHealth = std::max(health, 0); }

void LimbState::TestDeath() {
  if (m_curentHealth <= 0 && IsCurrent()) Death();
}

bool LimbState::IsCurrent() const { return &limb_->State() == this; }

}  // namespace body
