#pragma once

#include "body/object_body_base.h"
#include "body/plovik/object_body_base.h"
#include "weapons/kelmar/melee_attack.h"
#include "weapons/plovik/melee_attack.h"

// Breakable weapons, whose pieces still wound and can break again. `SetBody` is the set's breakable.
namespace weapons {

/// Its pieces get the weapon's own kind of damage.
template <class SetBody>
class MeleeAttackBody : public SetBody {
 public:
  static void Describe(engine::Class<MeleeAttackBody>& c);

  /// Pieces smaller than this vanish at once.
  float destroyThreshold = 0.5F;

 private:
  void AddComponentToChild(engine::Object& piece) override;
};

/// Its shards are swords.
template <class SetBody, class Sword>
class IceSwordBody : public SetBody {
  void AddComponentToChild(engine::Object& piece) override;
};

/// Its splinters are sticks.
template <class SetBody, class Stick>
class WoodBody : public SetBody {
  void AddComponentToChild(engine::Object& piece) override;
};

}  // namespace weapons

namespace Plovik {
class MeleeAttackBody : public weapons::MeleeAttackBody<ObjectBodyBase> {};
class IceSwordBody : public weapons::IceSwordBody<ObjectBodyBase, Sword> {};
class WoodBody : public weapons::WoodBody<ObjectBodyBase, StableWood> {};
}  // namespace Plovik

namespace Kelmar {
class MeleeAttackBody : public weapons::MeleeAttackBody<::ObjectBodyBase> {};
class IceSwordBody : public weapons::IceSwordBody<::ObjectBodyBase, Sword> {};
class WoodBody : public weapons::WoodBody<::ObjectBodyBase, StableWood> {};
}  // namespace Kelmar
