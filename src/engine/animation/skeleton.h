#pragma once

#include <string>

#include "engine/animation/clip_player.h"

namespace engine {

/// A figure whose bones are the objects below it, with one track on which code plays clips by name.
///
///   "Skeleton": {"animations": "creatures/zombie", "startClip": "Idle"}
class Skeleton : public ClipPlayer {
 public:
  static void Describe(Class<Skeleton>& c);

  /// Starts the clip from its beginning, even when it is the current one. At time scale 0 it is a still pose.
  /// An unknown name is logged as an error.
  void Play(const std::string& name, bool loop, float trackTimeScale = 1);
  /// Empties the track: the figure returns to its rest pose at once.
  void Clear();

  void OnWake() override;

  /// The pace of the track; `Play` sets it.
  float timeScale = 1;
  /// Played from the start, when set.
  std::string startClip;
  bool startLoop = true;

 private:
  void Animate() override;
};

}  // namespace engine
