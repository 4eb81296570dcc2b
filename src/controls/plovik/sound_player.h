#pragma once

#include "controls/sandbox_sounds.h"
#include "core/singleton.h"

namespace Plovik {

/// The run's one Plovik sound player. Effects are thinned out too, on the timer of the hits.
class SoundPlayer : public Singleton<SoundPlayer, controls::SandboxSounds> {
 public:
  static void Describe(engine::Class<SoundPlayer>& c);
  void OnWake() override;
  void PlayFXSound(const engine::Sound& soundClip) override { PlayAfterQuiet(soundClip, fxDuration); }

  float fxDuration = 0.05F;
};

}  // namespace Plovik
