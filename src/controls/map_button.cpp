/*
 * Reports a press on a card to the menu that set it up, by the index it was given there.
 */
#include "controls/map_button.h"

#include "controls/menu_screen.h"

namespace controls {

void MapButton::SetupMap(int index, MenuScreen* screen) {
  mapIndex = index;
  mainScreen = screen;
  SetUnSelected();
}

void MapButton::ButtonClicked() {
  SelectableButton::ButtonClicked();
  Select();
}

void MapButton::Select() { mainScreen->Choise(mapIndex); }

}  // namespace controls
