/*
 * Marks one map in the menu as chosen and starts the load of the play scene. The choice travels
 * through the preferences: Choise writes it, and SceneControllerKelmar::ChosenMap reads it back.
 */
#include "controls/kelmar/main_screen.h"

#include "controls/kelmar/loading.h"
#include "controls/kelmar/scene_controller_kelmar.h"
#include "controls/map_button.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace Kelmar {

/// The sandbox's second number, under which it may show the banner.
constexpr int kPlayScene = 4;

void mainScreen::Describe(engine::Class<mainScreen>& c) {
  c.Base<MenuScreen>().Field("rateUsPanel", &mainScreen::rateUsPanel);
}

void mainScreen::OnStart() {
  MenuScreen::OnStart();
  // This also writes the checked value back: with three cards, a stored 7 becomes 0.
  Choise(SceneControllerKelmar::ChosenMap(choiseMapButtons.size()));
}

void mainScreen::PlayClick() { Loading::Instance()->StartLoad(kPlayScene, true); }

void mainScreen::Choise(int index) {
  engine::prefs::SetInt(SceneControllerKelmar::CURRENT_MAP_SELECTED, index);
  for (const auto& card : choiseMapButtons) card->ShowSelected(card->mapIndex == index);
}

}  // namespace Kelmar
