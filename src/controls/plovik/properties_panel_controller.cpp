/*
 * Chooses which buttons a selection gets, applies their actions to the selected objects and swaps
 * the button panel for a value editor and back. `ShowSelectPanel` is the centre: it switches to
 * the `Properties` mode, closes the editors, picks a button group by the kind of the objects and
 * refreshes the toggles. The mode event drives the other direction, since any other mode clears
 * the panel and the selection. Actions that concern a whole ragdoll first reduce the selection to
 * one limb for each ragdoll.
 */
#include "controls/plovik/properties_panel_controller.h"

#include "controls/buttons.h"
#include "controls/item_bar.h"
#include "controls/plovik/selectable_kinds.h"
#include "engine/scene/describe.h"
#include "fighters/ragdoll.h"

using namespace engine;

namespace Plovik {
namespace {

template <class Kind>
bool IsKind(const Ref<SelectableObject>& selectable) {
  // `typeid` on a reference to a polymorphic class gives the object's own class. The match is
  // exact: an object of a class derived from `Kind` does not count.
  const SelectableObject& selected = *selectable;
  return typeid(selected) == typeid(Kind);
}

// True for an empty list as well, which would pick the limb buttons. `ShowSelectPanel` therefore
// returns early when nothing is selected.
template <class Kind>
bool AreAll(const Selectables& list) {
  return std::ranges::all_of(list, IsKind<Kind>);
}

}  // namespace

// The operation name `OnPropertiesUnSelect` is bound to `Clear`; there is no method of that name
// here.
void PropertiesPanelController::Describe(Class<PropertiesPanelController>& c) {
  using Self = PropertiesPanelController;
  c.Base<SelectionTool>()
      .Field("bodyInteractive", &Self::bodyInteractive)
      .Field("meleeInteractivce", &Self::meleeInteractivce)
      .Field("rangedInteractive", &Self::rangedInteractive)
      .Field("explosiveInteractive", &Self::explosiveInteractive)
      .Field("commonInteractive", &Self::commonInteractive)
      .Field("totalObjectInteractive", &Self::totalObjectInteractive)
      .Field("OnBodyInteractive", &Self::OnBodyInteractive)
      .Field("OnRangedInteractive", &Self::OnRangedInteractive)
      .Field("OnMeleeInteractive", &Self::OnMeleeInteractive)
      .Field("OnExplosiveInteractive", &Self::OnExplosiveInteractive)
      .Field("OnCommonInteractive", &Self::OnCommonInteractive)
      .Field("propertieActive", &Self::propertieActive)
      .Field("selectPanel", &Self::selectPanel)
      .Field("scalePanel", &Self::scalePanel)
      .Field("colorPanel", &Self::colorPanel)
      .Field("gravityPanel", &Self::gravityPanel)
      .Field("materialpanel", &Self::materialpanel)
      .Field("healthPanel", &Self::healthPanel)
      .Field("rotationPanel", &Self::rotationPanel)
      .Field("spinSpeedPanel", &Self::spinSpeedPanel)
      .Field("fireRatePanel", &Self::fireRatePanel)
      .Field("bulletSizePanel", &Self::bulletSizePanel)
      .Field("bulletSpeedPanel", &Self::bulletSpeedPanel)
      .Field("scaleButton", &Self::scaleButton)
      .Field("colorButton", &Self::colorButton)
      .Field("gravityButton", &Self::gravityButton)
      .Field("materialButton", &Self::materialButton)
      .Field("healthButton", &Self::healthButton)
      .Field("rotationButton", &Self::rotationButton)
      .Field("spinSpeedButton", &Self::spinSpeedButton)
      .Field("fireRateButton", &Self::fireRateButton)
      .Field("bulletSizeButton", &Self::bulletSizeButton)
      .Field("bulletSpeedButton", &Self::bulletSpeedButton)
      .Field("flipButton", &Self::flipButton)
      .Field("autoAttackButton", &Self::autoAttackButton)
      .Field("activeButton", &Self::activeButton)
      .Field("frezeeButton", &Self::frezeeButton)
      .Operation("CloseProperties", &Self::CloseProperties)
      .Operation("OnPropertiesUnSelect", &Self::Clear);
}

void PropertiesPanelController::OnStart() {
  SelectionTool::OnStart();
  // `propertieActive` is set only in this handler, so it follows the mode no matter who changes
  // it.
  MainActionController::Instance()->ChangeAction.Add(this, &PropertiesPanelController::OnMainActionChanged);
  scaleButton->SetupButton([this] { GotoResize(); });
  colorButton->SetupButton([this] { Color(); });
  gravityButton->SetupButton([this] { Gravity(); });
  materialButton->SetupButton([this] { Material(); });
  healthButton->SetupButton([this] { Health(); });
  rotationButton->SetupButton([this] { Rotate(); });
  spinSpeedButton->SetupButton([this] { ChangeSpinSpeed(); });
  fireRateButton->SetupButton([this] { ChangeFireRate(); });
  bulletSpeedButton->SetupButton([this] { ChangeBulletSpeed(); });
  bulletSizeButton->SetupButton([this] { ChangeBulletSie(); });
  flipButton->SetupButton([this] { Flip(); });
  activeButton->SetupButton([this] { ActiveClick(); });
  autoAttackButton->SetupButton([this] { AutoAttackClick(); });
  frezeeButton->SetupButton([this] { FrezeeClick(); });
}

// Acts only while the list still has entries but `IsNotEmpty` is false. A list that is already
// empty does not end the mode. Leaving the mode then leads to `Clear` through
// `OnMainActionChanged`.
void PropertiesPanelController::OnFrame() {
  SelectionTool::OnFrame();
  // The panel goes with the last of its objects, as when a bomb is set off.
  if (propertieActive && !currentSelectedObjects.empty() && !IsNotEmpty()) ChangeMode(ACTION::CameraController);
}

void PropertiesPanelController::OnMainActionChanged(ACTION action) {
  propertieActive = action == ACTION::Properties;
  // Entering the mode must keep the selection, because `ShowSelectPanel` switches to it with
  // objects already selected.
  if (!propertieActive) Clear();
}

void PropertiesPanelController::ShowSelectPanel() {
  isInControl = false;
  // Starts unlit for every selection; only the limb branch of `ShowGroupForSelection` can light it
  // again.
  ShowAutoAttack(false);
  if (!IsNotEmpty()) {
    HideSelectPanel();
    return;
  }
  ChangeMode(ACTION::Properties);
  HideAllPropertiesPanel();
  ShowGroupForSelection();
  const auto single = SingleSelected();
  // Several objects may differ in this, so without a single one the button keeps its last state.
  ShowFrozen(single ? single->GetFrezee() : frezeeStatus);
  selectPanel->SetActive(true);
  controls::ClearSelectedItem();
}

// A group needs every object to be of its kind. A gun and a bomb together fall through to the
// common buttons.
void PropertiesPanelController::ShowGroupForSelection() {
  const Selectables selected = Selected();
  if (AreAll<HumanSelectableObject>(selected)) {
    ShowGroup(OnBodyInteractive, bodyInteractive);
    const Selectables ragdolls = RemoveLoopControllerInList(selected);
    // Five limbs of one ragdoll reduce to one entry, and the button shows that ragdoll's state.
    // Limbs of two ragdolls leave two entries, and it stays unlit. `GetAutoAttack` throws on other
    // kinds, so it is asked only in this branch.
    ShowAutoAttack(ragdolls.size() == 1 && ragdolls.front()->GetAutoAttack());
  } else if (AreAll<RangedWeaponeObject>(selected)) {
    ShowGroup(OnRangedInteractive, rangedInteractive);
  } else if (AreAll<MeleeWeaponeObject>(selected)) {
    ShowGroup(OnMeleeInteractive, meleeInteractivce);
  } else if (AreAll<ExposiveWeaponeObject>(selected)) {
    ShowGroup(OnExplosiveInteractive, explosiveInteractive);
  } else {
    ShowGroup(OnCommonInteractive, commonInteractive);
  }
}

void PropertiesPanelController::ShowGroup(const Event<>& shown, const Objects& buttons) const {
  // A group's button that is missing from `totalObjectInteractive` would stay visible after the
  // selection changes to another kind.
  for (const auto& button : totalObjectInteractive) button->SetActive(false);
  shown.Invoke();
  // Comes after the event, so the group's buttons end up active even if a listener hid them.
  for (const auto& button : buttons) button->SetActive(true);
}

void PropertiesPanelController::ShowAutoAttack(bool on) {
  IsAutoAttack = on;
  autoAttackButton->ShowSelected(on);
}

void PropertiesPanelController::ShowFrozen(bool frozen) {
  frezeeStatus = frozen;
  frezeeButton->ShowSelected(frozen);
}

void PropertiesPanelController::OpenEditor(Object& panel) {
  isInControl = true;
  // This hides the editors too, so it has to come before the chosen one is activated. It also
  // keeps two editors from being open at once.
  HideSelectPanel();
  panel.SetActive(true);
}

// Does not bring the buttons back; `ShowSelectPanel` does that.
void PropertiesPanelController::CloseEditor() {
  isInControl = false;
  HideAllPropertiesPanel();
}

void PropertiesPanelController::HideSelectPanel() {
  selectPanel->SetActive(false);
  HideAllPropertiesPanel();
}

void PropertiesPanelController::HideAllPropertiesPanel() {
  // A new editor panel must be added to this list, or nothing here will close it.
  for (const auto& editor : {scalePanel, colorPanel, gravityPanel, materialpanel, healthPanel, rotationPanel,
                             spinSpeedPanel, fireRatePanel, bulletSpeedPanel, bulletSizePanel}) {
    editor->SetActive(false);
  }
}

void PropertiesPanelController::Clear() {
  // `CloseProperties` leaves the editors alone, so they are hidden separately.
  HideAllPropertiesPanel();
  CloseProperties();
}

void PropertiesPanelController::CloseProperties() {
  isInControl = false;
  selectPanel->SetActive(false);
  UpdateSelected(false);
}

void PropertiesPanelController::Flip() {
  // A ragdoll gets one call through its first selected limb, however many of its limbs are
  // selected. Without the reduction, two limbs would mean two flips.
  for (const auto& each : RemoveLoopControllerInList(Selected())) each->Flip();
}

void PropertiesPanelController::ActiveClick() {
  for (const auto& each : RemoveLoopControllerInList(Selected())) each->Active();
}

void PropertiesPanelController::AutoAttackClick() {
  // The new state goes to all ragdolls alike, so a mixed selection ends up uniform. With two
  // ragdolls the button starts unlit, and the first click turns both on.
  ShowAutoAttack(!IsAutoAttack);
  for (const auto& each : RemoveLoopControllerInList(Selected())) each->SetAutoAttack(IsAutoAttack);
}

void PropertiesPanelController::FrezeeClick() {
  ShowFrozen(!frezeeStatus);
  // Uses the unreduced selection: each selected limb is set on its own.
  for (const auto& each : Selected()) each->SetFrezee(frezeeStatus);
}

// Keeps the order of the input. Two limbs of ragdoll A, a gun and a limb of ragdoll B become the
// first limb of A, the gun and the limb of B.
Selectables PropertiesPanelController::RemoveLoopControllerInList(const Selectables& inList) {
  Selectables kept;
  std::vector<const fighters::Ragdoll*> seen;
  for (const auto& each : inList) {
    if (IsKind<HumanSelectableObject>(each)) {
      const auto parent = each->object().Parent();
      // Only the direct parent is looked at. A limb with no parent, or whose parent has no
      // `Ragdoll`, gives null and is dropped.
      const fighters::Ragdoll* ragdoll = parent ? parent->Get<fighters::Ragdoll>().get() : nullptr;
      if (ragdoll == nullptr || std::ranges::count(seen, ragdoll) > 0) continue;
      seen.push_back(ragdoll);
    }
    kept.push_back(each);
  }
  return kept;
}

bool IsPropertiesPanelActive() {
  return PropertiesPanelController::Exists() && PropertiesPanelController::Instance()->propertieActive;
}

}  // namespace Plovik
