#pragma once

#include "controls/menu_screen.h"

namespace Kelmar {

/// The Kelmar menu, which remembers the chosen map.
class mainScreen : public controls::MenuScreen {
 public:
  static void Describe(engine::Class<mainScreen>& c);
  void OnStart() override;

  void RateUsClick() override { rateUsPanel->SetActive(true); }
  void PlayClick() override;
  void Choise(int index) override;

  engine::Ref<engine::Object> rateUsPanel;
};

}  // namespace Kelmar
