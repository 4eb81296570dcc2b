/*
 * Puts the shell past its start-up in one call. The loadscene controller comes first, from the
 * start scene if it is not there yet; then whatever may still be waiting or open is ended, and the
 * ads are set last.
 */
#include "shell/skip_start_up.h"

#include "controls/loading_overlay.h"
#include "services/local/house_card.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/banner_view_controller.h"
#include "shell/ads/reward_dialog_panel.h"
#include "shell/loadscene_controller.h"

namespace shell {

void SkipStartUp() {
  constexpr int kStartScene = 0;
  // Loads only when the controller is absent, so a running shell keeps its scene.
  if (!LoadsceneController::Exists()) engine::LoadSceneNow(kStartScene);
  if (!LoadsceneController::Exists()) return;  // The scene failed to load, and has said why.

  LoadsceneController::Instance()->Abandon();
  for (const auto& overlay : engine::FindAll<controls::LoadingOverlay>()) overlay->Abandon();
  services::Get().consent->Postpone();
  RewardDialogPanel::Instance()->Cancel();
  if (const auto card = services::HouseCard::Current()) card->Close();

  const auto ads = AdsIntergration::Instance();
  ads->CanShowInter = false;
  ads->ResetInterstitialTime(0);
  ads->interstitialController->CancelRequests();
  ads->bannerSecondNetworkController->ShowAd();
}

}  // namespace shell
