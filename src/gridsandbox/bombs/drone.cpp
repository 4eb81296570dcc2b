/*
 * Sends a drone into a limb and sets off its charge. UpdateControlelr looks for a target until it
 * has one, then starts Dive, which waits, plans a path and hands it to a tween. The blast comes
 * from OnTriggerBegin when a limb is touched, or from Dive itself if the target is lost.
 */
#include "gridsandbox/bombs/drone.h"

#include "body/grid/body_path.h"
#include "core/layers.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/chase.h"
#include "gridsandbox/game_debugger.h"

using namespace engine;

namespace {

constexpr int kShortestWait = 1;
constexpr int kLongestWait = 4;
constexpr float kDiveSeconds = 1;
constexpr float kWaypointsPerUnit = 0.5F;

}  // namespace

void UAVDroneExploision::DoExplosive() {
  if (!BeginBlast()) return;
  for (const Hit& hit : CastFan()) PostHit(hit, OwnerDamage(), OwnerLevel());
  DestroyOject();
}

void UAVDrone::Describe(Class<UAVDrone>& c) { c.Base<Vehicle>().Field("exploision", &UAVDrone::exploision); }

void UAVDrone::UpdateControlelr() {
  if (isStarted || !grid::KeepTarget(*this, currentTarget, static_cast<float>(attackRange))) return;
  isStarted = true;
  Run(Dive());
}

Routine UAVDrone::Dive() {
  co_await Seconds(static_cast<float>(RandomInt(kShortestWait, kLongestWait + 1)));
  while (!isRunning) co_await NextFrame();  // It does not dive in the edit phase.
  // The target can vanish during the wait. The charge then goes off on the spot, and
  // GenerateRandomPath, which needs a target, is not reached.
  if (!currentTarget) {
    if (exploision) exploision->DoExplosive();
    co_return;
  }
  const std::vector<Vec2> waypoints = GenerateRandomPath();
  TweenPath(object(), {waypoints.begin() + 1, waypoints.end()}, kDiveSeconds);
}

std::vector<Vec2> UAVDrone::GenerateRandomPath() const {
  // The cast rounds down: 7 units give 3 waypoints, the last of them near the target. Under 2
  // units there are none, and the loop that divides by this number does not run.
  const int numberOfWaypoints = static_cast<int>(ToTarget().Length() * kWaypointsPerUnit);
  std::vector<Vec2> path{Position()};
  for (int i = 1; i <= numberOfWaypoints; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(numberOfWaypoints);
    path.push_back(Position() + ToTarget() * share + Vec2{RandomFloat(-1, 1), RandomFloat(-1, 1)});
  }
  path.push_back(currentTarget->Position());
  return path;
}

void UAVDrone::OnTriggerBegin(Collider& other) {
  GameDebugger::Log(other.object().name);
  if (exploision && other.object().Layer() == layers::kGridLimb) exploision->DoExplosive();
}
