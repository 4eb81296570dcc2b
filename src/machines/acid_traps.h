#pragma once

#include <vector>

#include "machines/trap_room.h"

namespace engine {
class ParticleEmitter;
}

namespace machines {

/// Dissolves the limbs that enter its trigger.
class AxitPool : public engine::Component {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Rains on its visitors. The drops carry the acid.
class AxitRoom : public TrapRoom {
 public:
  static void Describe(engine::Class<AxitRoom>& c);

  std::vector<engine::Ref<engine::ParticleEmitter>> axitRains;

 private:
  void OnActiveChanged() override;
};

}  // namespace machines

namespace Plovik {
class AxitPool : public machines::AxitPool {};
class AxitRoom : public machines::AxitRoom {};
}  // namespace Plovik

namespace Kelmar {
class AxitPool : public machines::AxitPool {};
class AxitRoom : public machines::AxitRoom {};
}  // namespace Kelmar
