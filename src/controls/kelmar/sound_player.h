#pragma once

#include "controls/sandbox_sounds.h"
#include "core/singleton.h"

namespace Kelmar {

/// The run's one Kelmar sound player. Every effect plays.
class SoundPlayer : public Singleton<SoundPlayer, controls::SandboxSounds> {
 public:
  void OnWake() override {
    Singleton::OnWake();
    Instance()->MakeCurrent();  // A later scene's copy hands the job back to the first.
  }
};

}  // namespace Kelmar
