/*
 * Chooses a looping clip each frame by whether the fish is in the water, and lets a snap interrupt
 * it.
 */
#include "creatures/fish_motion.h"

#include "core/water.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace creatures {

void FishMotion::Describe(Class<FishMotion>& c) { c.Operation("Snap", &FishMotion::Snap); }

void FishMotion::Snap() { Get<Skeleton>()->Play("Attack", false); }

void FishMotion::OnFrame() {
  Skeleton& skeleton = *Get<Skeleton>();
  const std::string playing = skeleton.CurrentClip();
  // A finished attack is still the current clip but no longer plays, so the loop resumes.
  if (playing == "Attack" && skeleton.IsPlaying()) return;
  const std::string fitting = core::IsInsideWater(Position()) ? "Run" : "Idle";
  // Playing the same loop anew each frame would hold it at its start.
  if (playing != fitting) skeleton.Play(fitting, true);
}

}  // namespace creatures
