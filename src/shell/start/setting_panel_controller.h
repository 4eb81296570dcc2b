#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

class ButtonClick;

/// The sound switch. It applies the stored state when it wakes, so it belongs on an object that is always active.
class SettingPanelController : public engine::Component {
 public:
  static void Describe(engine::Class<SettingPanelController>& c);
  void OnWake() override { Changed(); }
  void OnStart() override;

  static bool isSoundOn();
  void OnSoundButtonClicked();
  void Changed();

  /// Shows the icon of what a press would do.
  engine::Ref<engine::ui::Image> visibleImg;
  engine::Sprite soundOn;
  engine::Sprite soundOff;
  engine::Ref<ButtonClick> soundChangeButton;
};
