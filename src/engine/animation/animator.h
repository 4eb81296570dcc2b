#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays clips as states: it begins in the file's "start" clip, when there is one, and follows the file's transitions.
/// Disabling it freezes the pose; deactivating its object sends it back to the start.
///
///   "Animator": {"animations": "weapons/pistol"}
class Animator : public ClipPlayer {
 public:
  static void Describe(Class<Animator>& c);

  /// Enters that state at its beginning. An unknown name is logged as an error.
  void Play(const std::string& state);
  /// Leaves the current state for none, and the pose as it is.
  void Stop();

  /// Parameters are looked at in the next frame; those that no transition names have no effect.
  /// A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  void OnDisable() override;

  float speed = 1;
  /// Runs whatever the time scale, as menus over a paused game must.
  bool unscaledTime = false;

 private:
  void Animate() override;
  void Enter(const Clip* state, float fadeSeconds);
  void FollowTransition();

  std::set<std::string> triggers_;
  std::map<std::string, float> parameters_;
  bool entered_ = false;
};

}  // namespace engine
