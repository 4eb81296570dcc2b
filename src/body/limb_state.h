#pragma once

namespace body {

class LimbBase;

/// One link in a limb's chain of damage: intact, hurt, cut, pieced. It holds the health and drains it by bleeding.
class LimbState {
 public:
  virtual ~LimbState() = default;

  virtual void EnterState(LimbBase& limb) { limb_ = &limb; }
  virtual void UpdateState();
  virtual void ExitState() {}
  /// The health has run out: enters the next state.
  virtual void Death() {}

  int curentHealth() const { return m_curentHealth; }
  /// Never stores less than 0.
  virtual void SetHealth(int health);

 protected:
  LimbState(int health, int bleedAmount) : m_curentHealth(health), amout(bleedAmount) {}

  LimbBase& limb() const { return *limb_; }
  void LoseHealth(int amount) { SetHealth(m_curentHealth - amount); }
  /// Runs `Death` when no health is left, unless the hit has already replaced this state by way of a neighbour.
  virtual void TestDeath();
  bool IsCurrent() const;

 private:
  LimbBase* limb_ = nullptr;
  int m_curentHealth;
  /// Health drained by each bleeding tick.
  int amout;
  float hurtDeltatime = 0;
};

}  // namespace body
