/*
 * Shocks one limb: sparks first, then a brief motor freeze, then damage.
 */
#include "gridsandbox/electric_shock.h"

#include "body/grid/body_path.h"
#include "body/grid/body_path_state.h"
#include "engine/scene/template.h"
#include "fighters/grid/balance.h"

void grid::Electrify(BodyPath& limb, const engine::Template& sparks, int damage, int coin) {
  constexpr float kJerkSeconds = 0.2F;
  engine::InstantiateUnder(sparks, &limb.object());
  // A limb without this motor skips the jerk but is still hurt.
  if (const auto motor = limb.Get<Balance>()) motor->FreezeToAngle(0, kJerkSeconds);
  limb.currentState->AttackToBody(damage, coin);
}
