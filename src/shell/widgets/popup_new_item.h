#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Offers to try a new Kelmar item, until the player has done so once.
class PopupNewItem : public engine::Component {
 public:
  static void Describe(engine::Class<PopupNewItem>& c);
  void OnStart() override { ShowNewItem(); }

  void ShowNewItem();
  void OnClickTry();

  engine::Ref<engine::Object> Panel;

 private:
  engine::Template itemNew;
  engine::Ref<engine::Object> PosSpawn;
};
