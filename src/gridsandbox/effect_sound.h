#pragma once

namespace engine {
class Sound;
}  // namespace engine

namespace grid {

/// Plays a clip on the sound player's effect channel, when the scene has one.
void PlayEffectSound(const engine::Sound& clip);

}  // namespace grid
