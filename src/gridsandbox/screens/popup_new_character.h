#pragma once

#include "gridsandbox/item_object.h"

/// Offers a new character until the player has tried it.
class PopupNewCharacter : public engine::Component {
 public:
  static void Describe(engine::Class<PopupNewCharacter>& c);

  void ShowNewItem();
  /// Places it in the middle of the room. The offer comes back when there was no room.
  void OnClickTry();

  engine::Ref<engine::Object> Panel;
  ItemHandle itemNew;
};
