/*
 * Replaces the single shot of a cannon with a timed volley. The routine picks a muzzle for each
 * rocket, launches it through FireFrom, gives it a fuse and kicks the battery.
 */
#include "weapons/kelmar/firecrackerchina.h"

#include "engine/physics/simulation.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "weapons/explosives.h"

using namespace engine;

namespace Kelmar {
namespace {
constexpr float kShortestFuse = 0.5F;
constexpr float kLongestFuse = 1.5F;
constexpr float kSecondsBetweenRockets = 0.1F;
}  // namespace

void firecrackerchina::Describe(Class<firecrackerchina>& c) {
  c.Base<ActiveCannon>()
      .Field("count", &firecrackerchina::count, Within{0, 50})
      .Field("shotPoints", &firecrackerchina::shotPoints, AtLeast{1});
}

Routine firecrackerchina::ShotProcess() {
  for (int i = 0; i < count; ++i) {
    const Ref<Object> muzzle = RandomEntry(shotPoints);
    // With the default shotForce of 1000, the push lies between 1000 and 2000.
    const Ref<Object> rocket = FireFrom(*muzzle, RandomFloat(shotForce, 2 * shotForce));
    IgnoreCollision(object(), *rocket);
    // Kelmar explosives read delayTime in OnStart, so the fuse has to be set before that runs.
    rocket->Get<weapons::Explosives>()->delayTime = RandomFloat(kShortestFuse, kLongestFuse);
    Vibration();
    co_await Seconds(kSecondsBetweenRockets);
  }
}

}  // namespace Kelmar
