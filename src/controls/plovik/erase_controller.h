#pragma once

#include "controls/plovik/main_action_controller.h"

namespace controls {
class SelectableButton;
}

namespace Plovik {

/// While its button is on, each tap deletes what it hits; a tap on empty space ends that.
class EraseController : public engine::Component {
 public:
  static void Describe(engine::Class<EraseController>& c);
  void OnStart() override;

  /// Turning it on enters the `Erase` mode; turning it off leaves that mode, in which nothing can be grabbed.
  void EraseChange();

  engine::Ref<controls::SelectableButton> earaseButton;
  engine::LayerMask clickLayerMask;

 private:
  void SetErase(bool erase);
  void OnMainControllerChanged(ACTION action);
  void OnSingleClick(engine::Vec2 pos);

  bool isErase = false;
};

}  // namespace Plovik
