#pragma once

#include "body/limb.h"

namespace Kelmar {

using body::body_material;

/// A limb of a Kelmar ragdoll. It does not outlast its joint or its neighbours for long.
class BodyPath : public body::Limb {
 public:
  static void Describe(engine::Class<BodyPath>& c);

  /// Opens its ragdoll's control popup.
  void Active();
  bool BobyConected() const { return !connectedBodys.empty(); }
  /// Drops the hinge, but neither kills the ragdoll nor destroys the limb.
  void DeleteJointPath() { Detach(); }

  void SlicePath() override;
  void DestroyHingeJoint() override;
  void addLocalDripping(engine::Vec2 position, engine::Vec2 direction) override;
  void OnStart() override;
  void OnFrame() override;

  /// Its owner's id, by which a ragdoll's own fists spare it; 0 without an owner.
  int pathID = 0;

 private:
  void EnterFullState() override;

  /// Its destruction has been ordered.
  bool Ondeal = false;
};

}  // namespace Kelmar
