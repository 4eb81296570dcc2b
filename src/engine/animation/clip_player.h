#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_set.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

struct Clip;
class Rig;

/// What `Animator` and `Skeleton` share: plays one clip at a time on the tree below its object, each frame after the
/// tweens, while it is enabled and active. Colliders move with their objects, and an object with a kinematic body is
/// moved through the physics step, so that it deals real impulses.
class ClipPlayer : public Component {
 public:
  static void Describe(Class<ClipPlayer>& c);
  ~ClipPlayer() override;

  bool HasClip(std::string_view name) const;
  /// The clip playing or holding its last pose; empty when there is none.
  std::string CurrentClip() const;
  /// Seconds into the current pass of the clip: it starts over with each loop, and stays at the end otherwise.
  float CurrentTime() const { return time_; }
  /// False without a clip, and once one that does not loop has reached its end.
  bool IsPlaying() const { return clip_ != nullptr && !finished_; }

  void OnEnable() override;
  void OnCloned(const Component& original) override;

  AnimationSet animations;
  /// Raised at the end of each pass of a clip.
  Event<> onComplete;

 protected:
  ClipPlayer();

  /// Logs an error and gives none when there is no such clip.
  const Clip* RequireClip(std::string_view name) const;
  /// Blends from the present pose over `fadeSeconds`; without a clip, to the rest pose.
  void Begin(const Clip* clip, bool loop, float fadeSeconds);
  /// Lets `seconds` pass, in which the clip runs at `pace`, raises its events and poses the tree.
  void Advance(float seconds, float pace);
  /// Drops the clip and leaves the pose as it is.
  void Halt();
  const Clip* clip() const { return clip_; }

 private:
  friend void AdvanceAnimations();

  /// One frame's work.
  virtual void Animate() = 0;
  /// None without animations, and when they do not fit the tree, which is logged once.
  Rig* BoundRig();
  /// False when a listener began another clip.
  bool RaiseEventsUpTo(float time);

  std::unique_ptr<Rig> rig_;
  const Clip* clip_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
  int beginnings_ = 0;
  bool loop_ = false;
  bool settled_ = true;
  bool misfit_ = false;
  bool finished_ = false;
  bool listed_ = false;
};

/// For the runtime, once a frame.
void AdvanceAnimations();

}  // namespace engine
