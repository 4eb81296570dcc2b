/*
 * Adds the trap classes, and the components that serve as their parts, to the scene registry that
 * the caller passes in.
 */
#include "engine/scene/registry.h"
#include "gridsandbox/traps/blender_controller.h"
#include "gridsandbox/traps/chairs.h"
#include "gridsandbox/traps/connect_trigger_attack.h"
#include "gridsandbox/traps/guilottine_contrller.h"
#include "gridsandbox/traps/mele_attack.h"
#include "gridsandbox/traps/mornign_start_controller_level2.h"
#include "gridsandbox/traps/morningstar_controller.h"
#include "gridsandbox/traps/rope_morning_star.h"
#include "gridsandbox/traps/saw_blade_controller.h"
#include "gridsandbox/traps/spherical_ship.h"
#include "gridsandbox/traps/spike_trap_controller.h"
#include "gridsandbox/traps/spring_board.h"
#include "gridsandbox/traps/spring_gloves.h"
#include "gridsandbox/traps/whirling_traps.h"

// `grid::SeatTrap` and `grid::ThresholdTrap` are not in these lists. The first is abstract, and
// their fields reach the registered traps through the `Base` calls in `Describe`. A new trap needs
// both its include and an entry here.
void RegisterGridTraps(engine::Registry& r) {
  r.Add<MeleeAttackController, MeleAttack, MeleAttackUp, TriggerAttack, AxeController, ConnectTriggerAttack>();
  r.Add<MaidenChairController, ElictricChair, GarroteController, SphericalShip, BlenderController, SawBlender,
        ForceHut>();
  r.Add<GuilottineContrller, PendulumAxeController, CaimanController, SpringBoard, SpringGloves>();
  // `SpikeTrapBody` and `MorningstartAttack` are plain components, which find or are given their
  // controller.
  r.Add<SpikeTrapController, SpikeTrapBody, MornignStartControllerLevel2, MorningstartAttack>();
  // `SawBlade` is an empty marker and declares no `Describe` of its own.
  r.Add<SawBladeController, SawBlade, MoringstarController1, MorningstarController, RopeMorningStar>();
  r.Add<KusarigamaController, LonYoyoController, SoulEaterCotroller>();
}
