#pragma once

#include "engine/scene/event.h"

namespace fighters {

/// Tells its listeners whenever its body stands on something.
class GroundSensor : public engine::Component {
 public:
  static void Describe(engine::Class<GroundSensor>& c);

  void OnContactBegin(const engine::Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const engine::Contact& contact) override;

  engine::Event<> onGround;
};

}  // namespace fighters
