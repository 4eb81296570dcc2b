/*
 * Walks the player through a rating in up to two pages of one panel. The high button opens the
 * store page, saves that and closes the panel; the low one only swaps to the second page, whose
 * button then does the same as the high one.
 */
#include "shell/start/rate_panel_controller.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "services/services.h"

void RatePanelController::Describe(engine::Class<RatePanelController>& c) {
  using Self = RatePanelController;
  c.Field("maxStarButton", &Self::maxStarButton)
      .Field("minStarButton", &Self::minStarButton)
      .Field("feadBackButton", &Self::feadBackButton)
      .Field("firstRatePanel", &Self::firstRatePanel)
      .Field("nextRatePanel", &Self::nextRatePanel)
      .Operation("OnClickRate5Star", &Self::OnClickRate5Star)
      .Operation("OnClickRate4Star", &Self::OnClickRate4Star);
}

void RatePanelController::Initialized() {
  minStarButton->onClick.Add(this, &RatePanelController::OnClickRate4Star);
  maxStarButton->onClick.Add(this, &RatePanelController::OnClickRate5Star);
  feadBackButton->onClick.Add(this, &RatePanelController::OnClickRate5Star);
}

void RatePanelController::OnEnable() {
  // Reset on each enable, so a panel closed on its second page opens on the first again.
  firstRatePanel->SetActive(true);
  nextRatePanel->SetActive(false);
}

void RatePanelController::OnClickRate5Star() {
  services::Get().store->OpenPage();
  engine::prefs::SetInt(kRatedKey, 1);
  object().SetActive(false);
}

void RatePanelController::OnClickRate4Star() {
  firstRatePanel->SetActive(false);
  nextRatePanel->SetActive(true);
}
