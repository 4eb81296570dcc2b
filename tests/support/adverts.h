#pragma once

#include <string>
#include <vector>

#include "engine/value.h"
#include "harness/game.h"

/// The house cards and the analytics journal, as play tests need them. What cannot be done throws.
namespace adverts {

bool RewardedViewIsUp();
bool InterstitialIsUp();

/// Waits out the countdown of the rewarded view that is up.
void CompleteRewardedView(harness::Game& game);
/// Taps its close button before the countdown ends.
void CancelRewardedView(harness::Game& game);
/// Says yes to the watch-a-video dialog, and waits out the view.
void AcceptVideoOffer(harness::Game& game);
/// Asks for an interstitial, as a button would once its gap has passed, and waits until it is up.
void ShowInterstitial(harness::Game& game);
/// Waits for the interstitial that was asked for, and taps its close button.
void CloseInterstitial(harness::Game& game);
/// Keeps interstitials away for the rest of the run: for tests that play for longer than 45 s.
void SuppressInterstitials();

/// Every line of the journal in that data folder, oldest first.
std::vector<engine::Value> Journal(const std::filesystem::path& dataFolder);
/// The parameters of each analytics event of that name, as compact JSON: {"mode":"Zendra"}.
std::vector<std::string> Logged(const harness::Game& game, const std::string& event);

}  // namespace adverts
