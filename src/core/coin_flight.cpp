/*
 * Sets up a coin's whole flight at once as tweens with delays: it grows for half a second, travels
 * for one and shrinks for another half. The end of the last tween calls the arrival callback,
 * returns the coin to the pool and frees its place in `currentCoinWorking`, which limits the coins
 * under way.
 */
#include "core/coin_flight.h"

#include "core/object_pool.h"
#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/frame.h"

using namespace engine;

namespace core {
namespace {

constexpr float kScatter = 0.25F;
constexpr float kGrowSeconds = 0.5F;
constexpr float kTravelSeconds = 1;

}  // namespace

void CoinFlight::Describe(Class<CoinFlight>& c) {
  c.Field("coinTarget", &CoinFlight::coinTarget)
      .Field("pool", &CoinFlight::pool)
      .Field("animatedCoin", &CoinFlight::animatedCoin)
      .Field("maxCoinperSecond", &CoinFlight::maxCoinperSecond)
      .Field("currentCoinWorking", &CoinFlight::currentCoinWorking);
}

Vec2 CoinFlight::NearPosition(Vec2 rootPos) {
  return rootPos + Vec2{RandomFloat(-kScatter, kScatter), RandomFloat(-kScatter, kScatter)};
}

Vec2 CoinFlight::WorldToCanvasPosition(const ui::Frame& frame, Vec2 world) {
  return frame.LocalPositionAt(WorldToScreen(world));
}

bool CoinFlight::Fly(Vec2 pos, std::function<void()> onArrival) {
  // Checked before the pool is touched: with a limit of 5, a sixth call takes no coin and returns
  // false until one has landed.
  if (currentCoinWorking >= maxCoinperSecond) return false;
  ++currentCoinWorking;

  const Ref<Object> coin = pool->GetObjectFromPool({});
  coin->SetParent(&pool->object(), false);  // A drained pool makes coins outside the canvas.
  ui::Frame& frame = *coin->Get<ui::Frame>();
  // Local positions count from the parent, so start and goal are worked out only after the coin
  // hangs under the pool.
  coin->SetLocalPosition(WorldToCanvasPosition(frame, NearPosition(pos)));
  const Vec2 counter = frame.LocalPositionAt(ui::ScreenPointOf(*coinTarget));

  // Matters for a new copy; a returned coin has already shrunk to nothing.
  coin->SetLocalScale({});
  TweenScale(*coin, {1, 1}, kGrowSeconds);
  TweenLocalMove(*coin, counter, kTravelSeconds).Delay(kGrowSeconds);
  TweenScale(*coin, {}, kGrowSeconds).Delay(kGrowSeconds + kTravelSeconds).OnComplete(this, [this, coin, onArrival] {
    if (onArrival) onArrival();
    pool->ReturnObjectToPool(coin);
    --currentCoinWorking;
  });
  return true;
}

}  // namespace core
