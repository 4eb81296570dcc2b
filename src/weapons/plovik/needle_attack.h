#pragma once

#include "engine/scene/template.h"
#include "weapons/plovik/melee_attack.h"

namespace Plovik {

/// A needle that threads every limb it hits. No fighter takes it by touch.
class NeedleAttack : public MeleeAttack {
 public:
  static void Describe(engine::Class<NeedleAttack>& c);

  /// The thread, and where it is tied to the needle.
  engine::Template springPrefap;
  engine::Ref<engine::Object> posConnect;

 private:
  bool CheckAutoAttack(const engine::Contact& /*contact*/) override { return false; }
  void AfterHit(body::Limb& limb, const engine::Contact& contact) override;
};

}  // namespace Plovik
