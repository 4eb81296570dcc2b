/*
 * Passes the player's input on to one bound titan. Active binds it and picks the controls by its
 * kind; from then on OnStep sends both sticks every step, and the buttons call its skills and
 * transfer. UnActive clears the binding, after which sticks and buttons do nothing.
 */
#include "creatures/titans/control_popup.h"

#include "creatures/titans/titan.h"
#include "engine/scene/describe.h"
#include "engine/ui/stick.h"

using namespace engine;

namespace titans {
namespace {

// Everything is off by default, so a row of the table names only what it shows. Rows are found by
// position: a new kind must go at the index that its Kind returns.
struct Layout {
  bool arm = false;
  bool attack = false;
  bool attack2 = false;
  bool transfer = false;
};

/// By the titan's kind.
constexpr Layout kLayouts[] = {
    {.arm = true},                                                     // speaker without a skill
    {.attack = true},                                                  // clock
    {.arm = true, .attack = true},                                     // sword, speaker
    {.arm = true, .attack = true},                                     // winged gun
    {.arm = true, .attack = true, .transfer = true},                   // gun
    {.transfer = true},                                                // its car
    {.arm = true, .attack = true, .attack2 = true, .transfer = true},  // winged laser
    {.transfer = true},                                                // its car
    {.arm = true, .transfer = true},                                   // angel
};

}  // namespace

void ControlPopup::Describe(Class<ControlPopup>& c) {
  c.Field("JoystickMove", &ControlPopup::JoystickMove)
      .Field("JoystickArm", &ControlPopup::JoystickArm)
      .Field("buttonAttack", &ControlPopup::buttonAttack)
      .Field("buttonAttack2", &ControlPopup::buttonAttack2)
      .Field("buttonTranfer", &ControlPopup::buttonTranfer)
      .Field("CurrentTitan", &ControlPopup::CurrentTitan)
      .Operation("UnActive", &ControlPopup::UnActive)
      .Operation("Attack", &ControlPopup::Attack)
      .Operation("Attack2", &ControlPopup::Attack2)
      .Operation("OnClickTitanTransfer", &ControlPopup::OnClickTitanTransfer);
}

void ControlPopup::OnStep() {
  if (!CurrentTitan) return;
  // Sent at rest too, so the titan learns when a stick has been let go.
  CurrentTitan->Move(JoystickMove->Direction());
  CurrentTitan->Arm(JoystickArm->Direction());
}

void ControlPopup::Active(Titan* titan) {
  CurrentTitan = titan;
  // Needs a real titan: the pointer is dereferenced here without a check.
  Setup(*titan);
}

void ControlPopup::Setup(const Titan& titan) {
  // The index is checked against `kindCount_`, not the table, so a popup must not pass more than
  // the nine rows. With 9, kinds 0 to 8 get a layout.
  if (titan.Kind() < 0 || titan.Kind() >= kindCount_) return;
  const Layout& layout = kLayouts[titan.Kind()];
  SetupCustomControl(layout.arm, layout.attack, layout.attack2, layout.transfer);
}

// The move stick is not switched here, so every kind keeps it. Kind 5, for example, is left with
// that stick and the transfer button.
void ControlPopup::SetupCustomControl(bool arm, bool attack, bool attack2, bool transfer) {
  JoystickArm->object().SetActive(arm);
  buttonAttack->SetActive(attack);
  buttonAttack2->SetActive(attack2);
  buttonTranfer->SetActive(transfer);
}

void ControlPopup::Attack() {
  if (CurrentTitan) CurrentTitan->AttackSkill1();
}

void ControlPopup::Attack2() {
  if (CurrentTitan) CurrentTitan->AttackSkill2();
}

void ControlPopup::OnClickTitanTransfer() {
  if (CurrentTitan) CurrentTitan->Transfer();
}

}  // namespace titans
