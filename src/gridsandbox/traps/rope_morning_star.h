#pragma once

#include "machines/kelmar/rope_bridge.h"

/// Draws the chain of a morning star: the same hanging line as a rope bridge, whose `ropeSegLen` the trap may change.
class RopeMorningStar : public Kelmar::RopeBridgeKelmar {
 public:
  static void Describe(engine::Class<RopeMorningStar>& c);
};
