#pragma once

#include "core/coin_flight.h"

/// Flies the coins that hits earn to the counter, and pays them into the wallet on arrival.
class CoinCollection : public core::CoinFlight {
 public:
  /// The one that woke last, or none.
  static engine::Ref<CoinCollection> Instance() { return instance_; }

  void OnWake() override { instance_ = this; }

  /// Pays one coin more than the amount; nothing for an amount of 0, or when too many coins are under way.
  void SpawnCoin(engine::Vec2 pos, int totalCoinAmout);

 private:
  static inline engine::Ref<CoinCollection> instance_;
};
