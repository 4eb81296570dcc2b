#pragma once

#include "gridsandbox/explosive.h"

namespace engine {
class RigidBody;
}

/// An explosive that scatters bomblets as it ends.
class ClusterGrenade : public Explosive {
 public:
  static void Describe(engine::Class<ClusterGrenade>& c);

  void DestroyOject() override;

 protected:
  /// One of each of `ClusterGrenadeChills`, from where it stands.
  void Scatter() const;
  /// In any direction, with up to `Foce`.
  virtual void Throw(engine::RigidBody& bomblet) const;

  std::vector<engine::Template> ClusterGrenadeChills;
  float Foce = 0;
};

/// A bomblet that bounces on, and blasts at each of four contacts.
class ClusterGrenadeChill : public Explosive {
 public:
  void DoExplosive() override;
  void DestroyOject() override;

 private:
  int impactTotal = 0;
};

/// A bomblet that blasts once.
class RoastedChicken : public ClusterGrenadeChill {
 public:
  void DestroyOject() override { FanBlast::DestroyOject(); }
};
