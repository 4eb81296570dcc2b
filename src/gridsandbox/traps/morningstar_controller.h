#pragma once

#include <array>

#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class DistanceJoint;
}  // namespace engine
class RopeMorningStar;

/// The plain morning star, whose motion and hits are all in its template.
class MoringstarController1 : public MeleeAttackController {
 public:
  static void Describe(engine::Class<MoringstarController1>& c);
};

/// Two morning stars, whose chains are hauled in and paid out at random.
class MorningstarController : public MeleeAttackController {
 public:
  static void Describe(engine::Class<MorningstarController>& c);

  void PlacementCompleted() override;
  void HandleOnGameStarted() override;

  static constexpr size_t kChains = 2;
  /// The right chain's, then the left one's.
  std::vector<engine::Ref<engine::DistanceJoint>> joins;
  std::vector<engine::Ref<RopeMorningStar>> ropeBrights;
  float minLong = 0;
  float maxLong = 0;
  float minShort = 0;
  float maxShort = 0;

 private:
  void StartChains();
  engine::Routine WorkChain(size_t chain);

  std::array<engine::RoutineHandle, kChains> chains_;
};
