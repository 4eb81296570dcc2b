/*
 * Keeps two chains moving at random: each has its own endless routine that hauls its joint in,
 * rests, pays it out and rests again, while the drawn rope gets a segment length to match. Both
 * placing a running trap and starting the game lead to `StartChains`, and the handles in `chains_`
 * keep any chain from getting a second routine.
 */
#include "gridsandbox/traps/morningstar_controller.h"

#include "engine/physics/joint.h"
#include "engine/random.h"
#include "engine/scene/describe.h"
#include "gridsandbox/traps/rope_morning_star.h"

using namespace engine;

namespace {
/// The chain's length is shared among this many links, so that it is drawn taut on the way out and slack on the way in.
constexpr float kLinksLengthening = 10;
constexpr float kLinksShortening = 9;
}  // namespace

void MoringstarController1::Describe(Class<MoringstarController1>& c) { c.Base<MeleeAttackController>(); }

void MorningstarController::Describe(Class<MorningstarController>& c) {
  c.Base<MeleeAttackController>()
      .Field("joins", &MorningstarController::joins, AtLeast{kChains})
      .Field("ropeBrights", &MorningstarController::ropeBrights, AtLeast{kChains})
      .Field("minLong", &MorningstarController::minLong)
      .Field("maxLong", &MorningstarController::maxLong)
      .Field("minShort", &MorningstarController::minShort)
      .Field("maxShort", &MorningstarController::maxShort);
}

void MorningstarController::PlacementCompleted() {
  MeleeAttackController::PlacementCompleted();
  if (isRunning) StartChains();
}

void MorningstarController::HandleOnGameStarted() {
  StartChains();
  MeleeAttackController::HandleOnGameStarted();
}

void MorningstarController::StartChains() {
  for (size_t chain = 0; chain < chains_.size(); ++chain) {
    if (!chains_[chain].IsRunning()) chains_[chain] = Run(WorkChain(chain));
  }
}

Routine MorningstarController::WorkChain(size_t chain) {
  const Ref<DistanceJoint> joint = joins.at(chain);
  // The first pass hauls in, since `lengthen` starts false.
  for (bool lengthen = false;; lengthen = !lengthen) {
    const float goal = lengthen ? RandomFloat(minLong, maxLong) : RandomFloat(minShort, maxShort);
    // The distance moves by at most one unit a second. `MoveTowards` stops exactly on the goal, so
    // the float comparison can end the loop.
    do {
      joint->SetDistance(MoveTowards(joint->Distance(), goal, FrameTime()));
      // At a distance of 4.5 a segment is 0.45 long on the way out and 0.5 on the way in.
      ropeBrights.at(chain)->ropeSegLen = joint->Distance() / (lengthen ? kLinksLengthening : kLinksShortening);
      co_await NextFrame();
    } while (joint->Distance() != goal);
    co_await Seconds(static_cast<float>(RandomInt(1, 3)));
  }
}
