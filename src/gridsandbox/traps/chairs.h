#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "gridsandbox/traps/seat_trap.h"

class RagdollController;

/// A spiked seat that pricks every limb of its victim and makes it jump.
class MaidenChairController : public grid::SeatTrap {
 public:
  static void Describe(engine::Class<MaidenChairController>& c);

  void UpdateControlelr() override;

  /// The victim's limbs, head first.
  std::vector<engine::Ref<BodyPath>> bodyPaths;
  float Force = 0;

 protected:
  void OnCaught(BodyPath& head) override;
};

/// Straps its victim in by head and hands, lowers a helmet, and shocks it by the clock and whenever it is pressed.
class ElictricChair : public MaidenChairController {
 public:
  static void Describe(engine::Class<ElictricChair>& c);

  void UpdateControlelr() override;
  void OnPointerDown() override;
  /// Lifts the helmet and lets the victim find its feet.
  void OnFaddeOut();

  engine::Ref<engine::Object> GimLeftHand;
  engine::Ref<engine::Object> GimRightHand;
  engine::Ref<engine::Object> Hat;
  engine::Template electricBodyPrefap;
  engine::Sound lightingSound;

 private:
  void OnCaught(BodyPath& head) override;
  void Shock();

  bool isReady = false;
  engine::Ref<RagdollController> victim_;
};
