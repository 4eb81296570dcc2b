/*
 * Plays clips as the states of a small state machine: one step a frame enters the start clip once,
 * goes on from a finished clip to its successor, follows at most one transition and then lets time
 * pass. Triggers and parameters set between frames are merely stored, and read when that step
 * runs. Bools and floats share one map, and a name that was not set counts as 0.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip.h"
#include "engine/scene/describe.h"

namespace engine {

void Animator::Describe(Class<Animator>& c) {
  c.Base<ClipPlayer>()
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Operation("Play", &Animator::Play)
      .Operation("Stop", &Animator::Stop)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("SetFloat", &Animator::SetFloat);
}

void Animator::Play(const std::string& state) {
  if (const Clip* found = RequireClip(state)) Enter(found, 0);
}

void Animator::Stop() {
  // Counts as having entered, or the next frame would go straight into the start clip.
  entered_ = true;
  Halt();
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }
void Animator::SetFloat(const std::string& name, float value) { parameters_[name] = value; }

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found != parameters_.end() ? found->second : 0;
}

void Animator::OnDisable() {
  // Disabling the component alone keeps its clip and triggers, so it can resume where it was.
  if (object().IsActive()) return;
  Halt();
  triggers_.clear();
  entered_ = false;
}

void Animator::Animate() {
  if (!animations) return;
  const AnimationData& data = *animations.Data();
  if (!entered_) Enter(data.start, 0);
  if (clip() != nullptr && !IsPlaying() && clip()->next != nullptr) Enter(clip()->next, data.fade);
  FollowTransition();
  Advance(unscaledTime ? kFrameSeconds : FrameTime(), speed);
}

void Animator::Enter(const Clip* state, float fadeSeconds) {
  entered_ = true;
  Begin(state, state != nullptr && state->loop, fadeSeconds);
}

void Animator::FollowTransition() {
  const auto holds = [this](const auto& condition) { return GetFloat(condition.first) == condition.second; };
  // In file order, and the first that fits wins. The trigger is tested after the conditions
  // because testing uses it up.
  for (const Transition& transition : animations.Data()->transitions) {
    if (transition.from != nullptr && transition.from != clip()) continue;
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    if (transition.trigger.empty()) {
      // A flag that stays set keeps its state going; only a trigger starts it over.
      if (transition.to == clip()) return;
    } else if (triggers_.erase(transition.trigger) == 0) {
      continue;
    }
    Enter(transition.to, transition.fade);
    return;
  }
}

}  // namespace engine
