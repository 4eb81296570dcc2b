/*
 * Registers the titan component classes with the engine's registry: Stride first, then the set in
 * namespace Kelmar, then the set at global scope. A class left out of these lists is not
 * registered here.
 */
#include "creatures/titans/grid/angel_noel_controller.h"
#include "creatures/titans/grid/kinds.h"
#include "creatures/titans/grid/popup_active_titan_controller.h"
#include "creatures/titans/grid/transfer_titan_controller.h"
#include "creatures/titans/kelmar/kinds.h"
#include "creatures/titans/kelmar/popup_active_titan.h"
#include "creatures/titans/kelmar/transfer_titan_controller.h"
#include "creatures/titans/stride.h"
#include "engine/scene/registry.h"

void RegisterTitans(engine::Registry& r) {
  r.Add<titans::Stride>();
  r.Add<Kelmar::TitanController, Kelmar::TitanSelection, Kelmar::PopupActiveTitanKM, Kelmar::TransferTitanController>();
  r.Add<Kelmar::SpeakerTitan, Kelmar::ClockTitanController, Kelmar::SwordTitanController, Kelmar::FireSword,
        Kelmar::GunTitanController, Kelmar::WingedGunTitanController, Kelmar::WingedLaserTitanController>();
  // Unqualified names mean the global classes, which are distinct types from those of the same
  // names in Kelmar above.
  r.Add<TitanController, TitanSelect, TitanSelection, PopupActiveTitanController, TransferTitanController>();
  r.Add<SpeakerTitan, ClockTitanController, SwordTitanController, FireSword, GunTitanController,
        WingedGunTitanController, WingedLaserTitanController, AngelNoelController>();
}
