/*
 * Plays one clip at a time by name: `Play` and `Clear` hand a clip or none to `Begin`, and
 * `Animate` moves it on by the frame's time at `timeScale`.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/clip.h"
#include "engine/scene/describe.h"

namespace engine {

void Skeleton::Describe(Class<Skeleton>& c) {
  c.Base<ClipPlayer>()
      .Field("timeScale", &Skeleton::timeScale)
      .Field("startClip", &Skeleton::startClip)
      .Field("startLoop", &Skeleton::startLoop)
      .Operation("Play", &Skeleton::Play)
      .Operation("Clear", &Skeleton::Clear);
}

void Skeleton::Play(const std::string& name, bool loop, float trackTimeScale) {
  const Clip* found = RequireClip(name);
  if (found == nullptr) return;
  timeScale = trackTimeScale;
  Begin(found, loop, animations.Data()->fade);
}

void Skeleton::Clear() {
  Begin(nullptr, false, 0);
  // Advancing by no time shows the rest pose now, not at the next `Animate`.
  Advance(0, 0);
}

void Skeleton::OnWake() {
  // Passes `timeScale` back in, since `Play` would otherwise reset it to 1.
  if (!startClip.empty() && clip() == nullptr) Play(startClip, startLoop, timeScale);
}

void Skeleton::Animate() { Advance(FrameTime(), timeScale); }

}  // namespace engine
