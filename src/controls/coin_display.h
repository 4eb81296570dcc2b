#pragma once

#include "core/coin_flight.h"
#include "core/scene_service.h"

namespace engine::ui {
class Text;
}

namespace controls {

/// A sandbox's coin counter.
class CoinDisplay : public core::SceneService<CoinDisplay, core::CoinFlight> {
 public:
  static void Describe(engine::Class<CoinDisplay>& c);

  /// Pays for a hit at a world point. Only Kelmar hits earn anything.
  virtual void SpawnCoin(engine::Vec2 /*pos*/, int /*totalCoinAmout*/) {}
  /// Credits the amount at once, and counts the text up over half a second.
  engine::Routine AddCoin(int amout);

  engine::Ref<engine::ui::Text> counterText;

 protected:
  /// Adds to the stored total, and returns the new one.
  static int Credit(int amount);
  void ShowTotal(int total) const;
};

}  // namespace controls
