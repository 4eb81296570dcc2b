#pragma once

#include "controls/coin_display.h"
#include "core/singleton.h"

namespace Kelmar {

/// Pays coins for hits: straight into the total, or, with `animatedCoin`, as a flight that is only for show.
class CoinCollection : public Singleton<CoinCollection, controls::CoinDisplay> {
 public:
  void OnFrame() override { delta += engine::FrameTime(); }

  void SpawnCoin(engine::Vec2 pos, int totalCoinAmout) override {
    if (!animatedCoin) {
      ShowTotal(Credit(totalCoinAmout));
    } else if (delta > kSecondsBetweenFlights && Fly(pos)) {
      delta = 0;
    }
  }

 private:
  static constexpr float kSecondsBetweenFlights = 0.5F;

  float delta = 0;
};

}  // namespace Kelmar
