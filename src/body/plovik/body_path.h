#pragma once

#include "body/limb.h"
#include "body/plovik/body_path_state.h"

namespace Plovik {

using body::body_material;

/// A limb of a Plovik ragdoll. A tap on it makes the ragdoll hop.
class BodyPath : public body::Limb, public ISingleClickAction {
 public:
  static void Describe(engine::Class<BodyPath>& c);

  /// The current state, with the operations that only this set has.
  BodyPathState& State() const { return static_cast<BodyPathState&>(*currentState); }
  bool IsIntact() const;
  /// Of everything on and below its parent.
  float GetTotalMass() const;

  void SlicePath() override;
  void addLocalDripping(engine::Vec2 position, engine::Vec2 direction) override;
  void OnClick(engine::Vec2 pos) override;

  /// What the last hit that emptied a state had left over.
  int remainDamage = 0;

 private:
  void EnterFullState() override;
};

}  // namespace Plovik
