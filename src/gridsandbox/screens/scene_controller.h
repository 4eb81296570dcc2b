/*
 * Declares the component that shows the player's gold and handles the home and upgrade buttons;
 * OnStart connects both the clicks and the gold event.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}
class ButtonClick;

/// The grid room's heads-up display.
class SceneController : public engine::Component {
 public:
  static void Describe(engine::Class<SceneController>& c);

  void OnStart() override;

  void OnGoldUpdated(int total);
  void ShowUpgrade();
  void BackToHome();

  engine::Ref<ButtonClick> homebutton;
  engine::Ref<ButtonClick> upgradeButton;
  engine::Ref<engine::Object> upgradePanel;
  engine::Ref<engine::ui::Text> goldVisible;
};
