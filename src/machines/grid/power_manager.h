#pragma once

#include "core/singleton.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/ui_selected_buttton.h"
#include "machines/natural.h"

namespace engine::ui {
class Slider;
}
class PowerUpdater;
class WaterUpdater;

/// The button of one power.
class NaturalSelector : public UISelectedButtton {
 public:
  static void Describe(engine::Class<NaturalSelector>& c);

  void ButtonClicked() override;

  Natural natural = Natural::None;
};

/// The grid room's natural powers: it holds the chosen one and runs its updater while the action is `Power`.
class PowerManager : public Singleton<PowerManager> {
 public:
  static void Describe(engine::Class<PowerManager>& c);

  void OnFrame() override;

  /// Chooses the button's power, or clears it when it is the chosen one.
  void SetNaturalSelected(const NaturalSelector& button);
  void ClearNatural();
  bool isInsideWaterRoom(const engine::Object& probe) const;

  Natural currentNature = Natural::None;
  bool IsActiveBehavior = false;
  std::vector<engine::Ref<NaturalSelector>> naturalButtons;
  /// Shown while water is the chosen power.
  engine::Ref<engine::ui::Slider> waterLevel;
  engine::Ref<PowerUpdater> firePowerUpdater;
  engine::Ref<PowerUpdater> lightingUpdater;
  engine::Ref<PowerUpdater> gravityUpdater;
  engine::Ref<PowerUpdater> windUpdater;
  engine::Ref<WaterUpdater> waterUpdater;

 protected:
  void OnInitialize() override;

 private:
  void ChangeAction(ACTION action);
  static void OnSelect();
  void OnUnSelect();
  /// The current one for a power that this room does not have.
  engine::Ref<PowerUpdater> UpdaterOf(Natural power) const;
  void ShowChoice();

  engine::Ref<PowerUpdater> currentUpdater;
};
