#pragma once

#include "weapons/plovik/explosives.h"

namespace weapons {

/// A cluster bomb: it bursts into bomblets, each with a fuse of its own.
template <class Root>
class BananaBomb : public Root {
 public:
  static void Describe(engine::Class<BananaBomb>& c);

  engine::Template bananaPrefap;
  int numOfCount = 7;
  /// How hard the bomblets are thrown.
  float minForce = 0;
  float maxForce = 0;
  engine::Template exploisionEffect;
  engine::Sound exploision;

 protected:
  void Scatter();

 private:
  void ThrowBanana() const;

  bool exploised = false;
};

}  // namespace weapons

namespace Plovik {

/// Bursts when it is activated. Caught in another blast, it merely blasts.
class BananaBomb : public weapons::BananaBomb<Explosives> {
 public:
  void ExplosivesActive() override {
    if (BeginBlast()) Scatter();
  }
};

}  // namespace Plovik

namespace Kelmar {

/// Bursts on its first contact. It is no explosive, so no chain reaches it.
class BananaBomb : public weapons::BananaBomb<engine::Component> {
 public:
  void OnContactBegin(const engine::Contact& /*contact*/) override { Scatter(); }
};

}  // namespace Kelmar
