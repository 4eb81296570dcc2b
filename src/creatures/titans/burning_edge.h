#pragma once

#include "engine/scene/component.h"

namespace body {
class LimbBase;
}

namespace titans {

/// Pushes away every limb that it touches, and sets it alight.
class BurningEdge : public engine::Component {
 public:
  static void Describe(engine::Class<BurningEdge>& c);

  void OnContactBegin(const engine::Contact& contact) override;
  /// This push grows with the limb's distance from its centre.
  void OnTriggerBegin(engine::Collider& other) override;

  float Force = 0;

 protected:
  virtual void Wound(body::LimbBase& /*limb*/) {}

 private:
  void Scorch(const engine::Object& touched, engine::Vec2 away);
};

}  // namespace titans
