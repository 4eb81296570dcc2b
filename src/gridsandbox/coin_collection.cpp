/*
 * Turns an earned amount into a coin flight that pays when it lands.
 */
#include "gridsandbox/coin_collection.h"

#include "gridsandbox/game_manager.h"

void CoinCollection::SpawnCoin(engine::Vec2 pos, int totalCoinAmout) {
  if (totalCoinAmout == 0 || !animatedCoin) return;
  // An amount of 4 pays 5.
  Fly(pos, [totalCoinAmout] { GameManager::Instance()->AddGold(totalCoinAmout + 1); });
}
