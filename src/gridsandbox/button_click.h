#pragma once

#include <string>

#include "controls/buttons.h"

/// A button of the grid room or the start screen. After its actions it clicks, offers an interstitial and is logged.
class ButtonClick : public controls::ClickButton {
 public:
  static void Describe(engine::Class<ButtonClick>& c);
  void OnWake() override;

  /// Its object's name, once it has woken.
  std::string buttonName = "not set";
  /// Never offers an interstitial.
  bool igroneInterAds = false;

 protected:
  void PlayClick() override;
  void AfterClick() override;
};
