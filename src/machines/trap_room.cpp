/*
 * Looks for limbs in a box at each step and tells subclasses of a change through OnActiveChanged.
 */
#include "machines/trap_room.h"

#include "body/limb.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace machines {

void TrapRoom::Describe(Class<TrapRoom>& c) {
  c.Field("center", &TrapRoom::center).Field("size", &TrapRoom::size).Readout("isActive", &TrapRoom::isActive);
}

bool TrapRoom::getActive() const {
  return std::ranges::any_of(OverlapBoxAll(center->Position(), size),
                             [](const Collider* collider) { return collider->Get<body::Limb>() != nullptr; });
}

void TrapRoom::OnStep() {
  const bool occupied = getActive();
  // Only becoming active waits for IsReady. A refused change leaves isActive as it was, so the
  // next step tries again.
  if (occupied == isActive || (occupied && !IsReady())) return;
  // Set before the call, because overrides read it.
  isActive = occupied;
  OnActiveChanged();
}

}  // namespace machines
