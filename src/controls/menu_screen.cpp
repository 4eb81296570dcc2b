/*
 * Numbers the map cards in list order from 0 when the menu starts, and hands each one the menu
 * itself, so that a pressed card can report back through `Choise`.
 */
#include "controls/menu_screen.h"

#include "controls/map_button.h"
#include "engine/scene/describe.h"
#include "shell/loadscene_controller.h"

namespace controls {

constexpr int kStartScene = 0;

void MenuScreen::Describe(engine::Class<MenuScreen>& c) {
  c.Field("settingPanel", &MenuScreen::settingPanel)
      .Field("choiseMapButtons", &MenuScreen::choiseMapButtons)
      .Operation("SettingClick", &MenuScreen::SettingClick)
      .Operation("HomeClick", &MenuScreen::HomeClick)
      .Operation("RateUsClick", &MenuScreen::RateUsClick)
      .Operation("PlayClick", &MenuScreen::PlayClick)
      .Operation("Choise", &MenuScreen::Choise);
}

// A derived menu that overrides this must still call it, or its cards have no menu to report to.
void MenuScreen::OnStart() {
  for (int index = 0; const auto& card : choiseMapButtons) card->SetupMap(index++, this);
}

void MenuScreen::HomeClick() { LoadsceneController::Instance()->LoadScene(kStartScene); }

}  // namespace controls
