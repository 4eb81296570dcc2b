#pragma once

#include "controls/buttons.h"

namespace controls {

class MenuScreen;

/// One of a menu's map cards.
class MapButton : public SelectableButton {
 public:
  void SetupMap(int index, MenuScreen* screen);
  void ButtonClicked() override;
  void Select();

  int mapIndex = 0;

 private:
  engine::Ref<MenuScreen> mainScreen;
};

}  // namespace controls
