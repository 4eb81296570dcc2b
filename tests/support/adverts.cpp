/*
 * Lets play tests handle advertisement cards and read the analytics journal. A card is recognised
 * by the name of the current house card's object, and closed by its button or by waiting in game
 * time. Each step that needs a card checks for it first and throws with a reason, so that a test
 * stops there and not at a later, puzzling failure.
 */
#include "support/adverts.h"

#include <fstream>

#include "services/local/event_journal.h"
#include "services/local/house_card.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"

namespace adverts {
namespace {

// False both when no card is up and when the card is of another kind.
bool CardIsUp(std::string_view name) {
  const auto card = services::HouseCard::Current();
  return card && card->object().name == name;
}

void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

bool RewardedViewIsUp() { return CardIsUp("RewardedCard"); }
bool InterstitialIsUp() { return CardIsUp("InterstitialCard"); }

void CompleteRewardedView(harness::Game& game) {
  Require(RewardedViewIsUp(), "no rewarded view is up");
  Require(game.WaitUntil([] { return !RewardedViewIsUp(); }, 4), "the rewarded view does not end");
  // One more frame runs after the card has gone, before the caller looks at the outcome.
  game.RunFrames(1);
}

void CancelRewardedView(harness::Game& game) {
  Require(RewardedViewIsUp(), "no rewarded view is up");
  game.RunFrames(1);  // A touch closes it only once it has been on the screen.
  game.Press("CloseAd");
}

void AcceptVideoOffer(harness::Game& game) {
  game.Press("RewardOK");
  CompleteRewardedView(game);
}

void ShowInterstitial(harness::Game& game) {
  AdsIntergration::Instance()->interstitialController->TryShowAd();
  Require(game.WaitUntil(InterstitialIsUp, 1), "no interstitial came");
}

void CloseInterstitial(harness::Game& game) {
  // The card may still be on its way, so this waits up to a second for it.
  Require(game.WaitUntil(InterstitialIsUp, 1), "no interstitial came");
  game.Press("CloseAd");
}

void SuppressInterstitials() {
  const auto ads = AdsIntergration::Instance();
  // Both limits belong to the live instance, so the game has to be running before this is called.
  ads->adsInterstitialShowDuration = ads->maxIntersAutoShow = std::numeric_limits<float>::max();
}

std::vector<engine::Value> Journal(const std::filesystem::path& dataFolder) {
  std::vector<engine::Value> entries;
  // A journal that does not exist yet yields no lines, and so an empty list.
  std::ifstream file(dataFolder / services::EventJournal::kFileName);
  for (std::string line; std::getline(file, line);) entries.push_back(engine::Value::Parse(line, "journal"));
  return entries;
}

std::vector<std::string> Logged(const harness::Game& game, const std::string& event) {
  std::vector<std::string> parameters;
  for (const engine::Value& entry : Journal(game.DataFolder())) {
    const engine::Value* name = entry.Find("event");
    // Entries without an "event" are passed over, and the rest keep the journal's order.
    if (name != nullptr && name->AsText() == event) parameters.push_back(entry.At("parameters").ToJson());
  }
  return parameters;
}

}  // namespace adverts
