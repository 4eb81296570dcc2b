#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace machines {

/// Throws back the bodies that land on it.
class TrampolineAddForce : public engine::Component {
 public:
  static void Describe(engine::Class<TrampolineAddForce>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  void Destroy() { object().Destroy(); }

  float force = 1000;
  engine::Sound pushSound;
};

}  // namespace machines

namespace Plovik {

class TrampolineAddForce : public machines::TrampolineAddForce {};

/// The spring glove: it throws back whatever it touches, however lightly.
class SpringGroveHitDetaction : public engine::Component {
 public:
  static void Describe(engine::Class<SpringGroveHitDetaction>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  float force = 1000;
};

}  // namespace Plovik

namespace Kelmar {
class TrampolineAddForce : public machines::TrampolineAddForce {};
}  // namespace Kelmar
