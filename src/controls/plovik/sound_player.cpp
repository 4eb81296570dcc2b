#include "controls/plovik/sound_player.h"

#include "engine/scene/describe.h"

namespace Plovik {

void SoundPlayer::Describe(engine::Class<SoundPlayer>& c) {
  c.Base<SandboxSounds>().Field("fxDuration", &SoundPlayer::fxDuration);
}

void SoundPlayer::OnWake() {
  Singleton::OnWake();
  Instance()->MakeCurrent();  // A later scene's copy hands the job back to the first.
}

}  // namespace Plovik
