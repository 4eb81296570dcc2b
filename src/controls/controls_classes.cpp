/*
 * Hands the registry the control types of two sets, `Plovik` and `Kelmar`, and the `ObjectPool`
 * visible at global scope. Many names stand in both lists, so each list sits in a function inside
 * its set's namespace, where a plain name such as `ButtonClick` is looked up in that set first.
 * The global `RegisterControls` runs both; the two helpers are static and can't be called from
 * another source file.
 */
#include "controls/kelmar/buttons.h"
#include "controls/kelmar/camera_drag.h"
#include "controls/kelmar/coin_collection.h"
#include "controls/kelmar/game_references.h"
#include "controls/kelmar/interactor_controller.h"
#include "controls/kelmar/item_bar_controller.h"
#include "controls/kelmar/loading.h"
#include "controls/kelmar/main_screen.h"
#include "controls/kelmar/popup_unit_active.h"
#include "controls/kelmar/rewards.h"
#include "controls/kelmar/scene_controller_kelmar.h"
#include "controls/kelmar/sound_player.h"
#include "controls/kelmar/toast_message.h"
#include "controls/kelmar/touch_event_manager.h"
#include "controls/kelmar/tutorial_controller.h"
#include "controls/kelmar/ui_controller.h"
#include "controls/plovik/buttons.h"
#include "controls/plovik/camera_drag.h"
#include "controls/plovik/coin_collection.h"
#include "controls/plovik/counted_item.h"
#include "controls/plovik/erase_controller.h"
#include "controls/plovik/game_references.h"
#include "controls/plovik/interactor_controller.h"
#include "controls/plovik/item_bar_controller.h"
#include "controls/plovik/loading.h"
#include "controls/plovik/main_action_controller.h"
#include "controls/plovik/main_screen.h"
#include "controls/plovik/panel_toggles.h"
#include "controls/plovik/rate_controller.h"
#include "controls/plovik/rewards.h"
#include "controls/plovik/set_color_button.h"
#include "controls/plovik/sound_player.h"
#include "controls/plovik/timer.h"
#include "controls/plovik/toast_message.h"
#include "controls/plovik/touch_event_manager.h"
#include "controls/plovik/tutorial_controller.h"
#include "controls/plovik/ui_controller.h"
#include "controls/settings_screen.h"
#include "controls/star_rating.h"
#include "core/object_pool.h"
#include "engine/scene/registry.h"

namespace Plovik {
// The list is explicit, so a type left out of it isn't registered here. `MainActionController`,
// `PanelToggleController` and `Timer` are among the names that the other set's list lacks.
static void RegisterControls(engine::Registry& r) {
  r.Add<ButtonClick, CameraDrag, ChoiseMapButton, CoinCollection, CountedItem, EraseController, GameReferences,
        HideMenuButton, IRewardItem, InteractorController, ItemBarController, ItemCategories, ItemSelection, Loading,
        MainActionController, MainScreen, ObjectPool, PanelToggleController, RateController, RateScreen, RewardPanel,
        RewardedItemController, RotateChildren, SetColorButton, SoundPlayer, Timer, ToastMessage, TogglePanelController,
        TouchEventManager, TutorialController, UIController, UISelectedButtton, UnLockIconController, settingScreen>();
}
}  // namespace Plovik

namespace Kelmar {
// This isn't a copy of the list above: `PopupUnitActive` and `SceneControllerKelmar` stand only
// here, and the main screen is spelled `mainScreen`, not `MainScreen`. Case matters, so check the
// spelling when carrying a name from one list to the other.
static void RegisterControls(engine::Registry& r) {
  r.Add<ButtonClick, CameraDrag, ChoiseMapButton, CoinCollection, GameReferences, HideMenuButton, IRewardItem,
        InteractorController, ItemBarController, ItemCategories, ItemSelection, Loading, ObjectPool, PopupUnitActive,
        RateScreen, RewardPanel, RewardedItemController, SceneControllerKelmar, SoundPlayer, ToastMessage,
        TouchEventManager, TutorialController, UIController, UISelectedButtton, mainScreen, settingScreen>();
}
}  // namespace Kelmar

// The helpers share this function's name, so the calls need their namespaces: a plain
// `RegisterControls(r)` would find this function and recurse without end.
void RegisterControls(engine::Registry& r) {
  r.Add<ObjectPool>();
  Plovik::RegisterControls(r);
  Kelmar::RegisterControls(r);
}
