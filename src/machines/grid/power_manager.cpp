/*
 * Lets the player choose one natural power and runs its updater. A button click reaches
 * SetNaturalSelected, which switches the main action to Power, ends the old updater and begins the
 * new one; OnFrame then drives it. Leaving the Power action comes back through ChangeAction, which
 * ends the updater and clears the choice.
 */
#include "machines/grid/power_manager.h"

#include "engine/log.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "machines/grid/power_updaters.h"

using namespace engine;

void NaturalSelector::Describe(Class<NaturalSelector>& c) {
  c.Base<UISelectedButtton>().Field("natural", &NaturalSelector::natural);
}

void NaturalSelector::ButtonClicked() {
  UISelectedButtton::ButtonClicked();
  PowerManager::Instance()->SetNaturalSelected(*this);
}

void PowerManager::Describe(Class<PowerManager>& c) {
  c.Field("currentNature", &PowerManager::currentNature)
      .Field("naturalButtons", &PowerManager::naturalButtons)
      .Field("waterLevel", &PowerManager::waterLevel)
      .Field("firePowerUpdater", &PowerManager::firePowerUpdater)
      .Field("lightingUpdater", &PowerManager::lightingUpdater)
      .Field("gravityUpdater", &PowerManager::gravityUpdater)
      .Field("windUpdater", &PowerManager::windUpdater)
      .Field("waterUpdater", &PowerManager::waterUpdater);
}

void PowerManager::OnInitialize() {
  MainActionController::Instance()->ChangeAction.Add(this, &PowerManager::ChangeAction);
}

void PowerManager::OnFrame() {
  // currentUpdater stays set after the power is left, so IsActiveBehavior is what stops the
  // updates.
  if (currentUpdater && IsActiveBehavior) currentUpdater->PowerUpdate();
}

void PowerManager::ChangeAction(ACTION action) {
  IsActiveBehavior = action == ACTION::Power;
  IsActiveBehavior ? OnSelect() : OnUnSelect();
}

void PowerManager::OnSelect() { LogInfo("OnSelect Narural"); }

void PowerManager::OnUnSelect() {
  // Or a second finger on the bar would leave the fire burning where the first one was.
  if (currentUpdater) currentUpdater->PowerExit();
  // Must be cleared before ShowChoice, which compares the buttons with it. It also lets the next
  // click on the same button select the power again instead of clearing it.
  currentNature = Natural::None;
  ShowChoice();
}

void PowerManager::SetNaturalSelected(const NaturalSelector& button) {
  // A second click on the chosen button turns the power off. The choice itself is reset in
  // OnUnSelect, once the action has changed.
  if (button.natural == currentNature) {
    ClearNatural();
    return;
  }
  MainActionController::Instance()->ChangeMainAction(ACTION::Power);
  currentNature = button.natural;
  ShowChoice();
  // The old updater ends before currentUpdater is replaced. After OnUnSelect it is still the last
  // one used, so PowerExit can run twice for one PowerBegin and has to bear that.
  if (currentUpdater) currentUpdater->PowerExit();
  currentUpdater = UpdaterOf(currentNature);
  waterLevel->object().SetActive(currentNature == Natural::Water);
  if (currentUpdater) currentUpdater->PowerBegin();
}

void PowerManager::ClearNatural() { MainActionController::Instance()->ChangeMainAction(ACTION::None); }

Ref<PowerUpdater> PowerManager::UpdaterOf(Natural power) const {
  switch (power) {
    case Natural::Fire:
      return firePowerUpdater;
    case Natural::Lighting:
      return lightingUpdater;
    case Natural::Gravity:
      return gravityUpdater;
    case Natural::Wild:
      return windUpdater;
    case Natural::Water:
      return waterUpdater;
    default:
      // A power without an updater of its own keeps the present one, which SetNaturalSelected has
      // just ended and then begins again.
      return currentUpdater;
  }
}

void PowerManager::ShowChoice() {
  for (const auto& button : naturalButtons) {
    if (button) button->ShowSelected(button->natural == currentNature);
  }
}

// Asks the water updater whichever power is chosen, so waterUpdater must be set.
bool PowerManager::isInsideWaterRoom(const Object& probe) const { return waterUpdater->isInsideWaterRoom(probe); }
