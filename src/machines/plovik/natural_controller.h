#pragma once

#include "controls/plovik/main_action_controller.h"
#include "core/singleton.h"
#include "machines/natural_powers.h"

namespace Plovik {

class NaturalSelector : public controls::Advertising<machines::NaturalSelector> {};

/// The Plovik powers are a mode of the sandbox: any other mode puts them away.
class NaturalController : public Singleton<NaturalController, machines::NaturalPowers> {
 public:
  static void Describe(engine::Class<NaturalController>& c);
  void OnStart() override;

  void panelChange() override;
  void ShowPanel() override;

  engine::Ref<controls::SelectableButton> naturalSelectButton;

 private:
  void ChangeAction(ACTION action);
  static void OnSelect();
  void OnUnSelect();

  engine::Ref<controls::SelectableButton> button() const override { return naturalSelectButton; }
  void ClearOtherTools() override;
  void FireUpdater(Hold hold) override;
  void OnTouchDownOne(engine::Vec2 pos) override;
  void OnSingleClick(engine::Vec2 pos) override;

  bool IsActiveBehavior = false;
  /// The puff of the touch's first moment.
  engine::Ref<engine::Object> currentSingleFire;
};

}  // namespace Plovik
