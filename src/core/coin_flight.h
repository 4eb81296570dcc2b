#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine::ui {
class Frame;
}

class ObjectPool;

namespace core {

/// Flies pooled coin pictures from points of the world to a counter of the interface.
class CoinFlight : public engine::Component {
 public:
  static void Describe(engine::Class<CoinFlight>& c);

  /// A point within a quarter of a unit of `rootPos` on each axis.
  static engine::Vec2 NearPosition(engine::Vec2 rootPos);
  /// The local position at which that frame of a canvas lies over a world point.
  static engine::Vec2 WorldToCanvasPosition(const engine::ui::Frame& frame, engine::Vec2 world);

  engine::Ref<engine::Object> coinTarget;
  /// Under a canvas; its coins have a `Frame`.
  engine::Ref<ObjectPool> pool;
  bool animatedCoin = false;
  /// The most coins in flight at a time.
  int maxCoinperSecond = 5;
  int currentCoinWorking = 0;

 protected:
  /// Starts a flight of two seconds near a world point. False, and nothing flies, when too many are under way.
  bool Fly(engine::Vec2 pos, std::function<void()> onArrival = {});
};

}  // namespace core
