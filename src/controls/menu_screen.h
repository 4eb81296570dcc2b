#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace controls {

class MapButton;

/// A sandbox's menu: map cards, settings, rating and Play.
class MenuScreen : public engine::Component {
 public:
  static void Describe(engine::Class<MenuScreen>& c);
  void OnStart() override;

  void SettingClick() { settingPanel->SetActive(true); }
  void HomeClick();
  virtual void RateUsClick() = 0;
  virtual void PlayClick() = 0;
  /// A map card was pressed.
  virtual void Choise(int /*index*/) {}

  engine::Ref<engine::Object> settingPanel;
  std::vector<engine::Ref<MapButton>> choiseMapButtons;
};

}  // namespace controls
