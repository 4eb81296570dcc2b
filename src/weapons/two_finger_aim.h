#pragma once

#include "core/controller_weapone.h"
#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace weapons {

/// While one finger holds the weapon, a second points it. It stays held for as long as either is down.
class TwoFingerAim : public engine::Component, public IGrabableObject, public IControllerWeapone {
 public:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void BeginGrab(engine::Vec2 /*pos*/) override {}
  void EndGrab(engine::Vec2 pos) override;

 protected:
  bool ISGrabbing() const;
  /// `reach` runs from the holding finger to the pointing one.
  virtual void Aim(engine::Vec2 reach);
  /// Undoes the aim.
  virtual void Free();

 private:
  void OnFirstPointDown(engine::Vec2 pos);
  void OnSecondPointDown(engine::Vec2 pos);
  void OnFirstPointUp(engine::Vec2 pos);
  void OnSecondPointUp(engine::Vec2 pos);

  engine::Ref<engine::RigidBody> rb;
  /// That finger is down on this weapon.
  bool firstHold = false;
  bool secondHold = false;
  /// Aiming is under way.
  bool isCuting = false;
  /// Where the holding finger was last seen.
  engine::Vec2 lastArmPoint;
};

}  // namespace weapons

namespace Plovik {

/// A tap makes it hop, and a weapon that the player froze stays so.
class MeleeAttackWeaponController : public weapons::TwoFingerAim, public ISingleClickAction {
 public:
  void OnClick(engine::Vec2 pos) override;

 private:
  void Free() override;
};

}  // namespace Plovik

namespace Kelmar {
class MeleeAttackWeaponController : public weapons::TwoFingerAim {};
}  // namespace Kelmar
