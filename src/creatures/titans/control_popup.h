#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Stick;
}

namespace titans {

class Titan;

/// The two sticks and three buttons with which the player drives a titan.
class ControlPopup : public engine::Component {
 public:
  static void Describe(engine::Class<ControlPopup>& c);
  void OnStep() override;

  /// Binds it, and shows the controls of that titan's kind.
  virtual void Active(Titan* titan);
  void UnActive() { CurrentTitan = nullptr; }
  void SetupCustomControl(bool arm, bool attack, bool attack2, bool transfer);

  void Attack();
  void Attack2();
  void OnClickTitanTransfer();

  engine::Ref<engine::ui::Stick> JoystickMove;
  engine::Ref<engine::ui::Stick> JoystickArm;
  engine::Ref<engine::Object> buttonAttack;
  engine::Ref<engine::Object> buttonAttack2;
  engine::Ref<engine::Object> buttonTranfer;
  engine::Ref<Titan> CurrentTitan;

 protected:
  /// Kinds from `kindCount` on leave the controls as they are.
  explicit ControlPopup(int kindCount) : kindCount_(kindCount) {}

 private:
  void Setup(const Titan& titan);

  int kindCount_;
};

}  // namespace titans
