/*
 * Hands the grid room's classes to the engine's registry in one function, grouped roughly by
 * feature: managers, input, item placement, items, bombs, ragdolls, power, then screens. It keeps
 * no state and calls nothing but `Add`. The classes of the wall guns are not in these lists;
 * `RegisterGridGuns` adds those to the registry it is given.
 */
#include "engine/scene/registry.h"
#include "fighters/grid/check_move_ragdoll.h"
#include "fighters/grid/walkers.h"
#include "gridsandbox/auto_placement_controller.h"
#include "gridsandbox/bomb_location.h"
#include "gridsandbox/bombs/placed_bomb_controller.h"
#include "gridsandbox/coin_collection.h"
#include "gridsandbox/explosive.h"
#include "gridsandbox/fade_out_when_out_energy.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/game_reference.h"
#include "gridsandbox/interactor_controller.h"
#include "gridsandbox/item_heath_visible.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/renderer_click_invoker.h"
#include "gridsandbox/screens/choise_background_module.h"
#include "gridsandbox/screens/drag_bar.h"
#include "gridsandbox/screens/item_update_element.h"
#include "gridsandbox/screens/popup_new_character.h"
#include "gridsandbox/screens/scene_controller.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "gridsandbox/screens/trash_bin.h"
#include "gridsandbox/screens/tutorial.h"
#include "gridsandbox/screens/unlock_popup_controller.h"
#include "gridsandbox/screens/upgrade_center.h"
#include "gridsandbox/slide_inside_base.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/touch_event_manager.h"
#include "gridsandbox/upgrade_data_manager.h"
#include "gridsandbox/wall_damage_behavior.h"
#include "machines/grid/power_manager.h"
#include "machines/grid/power_updaters.h"

// There are more types here than headers above, because some headers declare several.
// `UpgradeColumn`, for example, has no header of its own name, so dropping an include can take
// away types other than the one it is named after.
void RegisterGridRoom(engine::Registry& r) {
  r.Add<GameManager, GameReference, UpgradeDataManager, CoinCollection, WallDamageBehavior>();
  r.Add<MainActionController, TouchEventManager, InteractorController>();
  r.Add<SpawnItemController, AutoPlacementController, ItemSceneController, RendererClickInvoker>();
  // `ItemController` is the base that item classes such as `DragonHeadController` name in their
  // own `Describe`, although those classes are registered with the guns.
  r.Add<ItemController, SlideInsideBase, ItemHeathVisible, FadeOutWhenOutEnergy>();
  r.Add<Explosive, BombLocation, PlacedBombController>();
  r.Add<RagdollController, Charectercontroller, GridHopper, CheckMoveRagdoll>();
  r.Add<PowerManager, NaturalSelector, FirePowerUpdater, FireTrigger, LightingUpdater, GravityUpdater, WindUpdater,
        WaterUpdater>();
  r.Add<SceneController, SelectBarController, ItemUpdateElement, TrashBin, ChoiseBackgroundModule, PopupNewCharacter>();
  r.Add<UpgradeCenter, UpgradeColumn, UpgradeSelecItem, UnlockPopupController, TutorialController, TutorialButton>();
  r.Add<SelectObjectBarItem, ItemDraging, ItemScrollRect, GridPlacementController>();
}
