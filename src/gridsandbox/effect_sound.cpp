/*
 * Plays nothing when either the clip or the player is absent.
 */
#include "gridsandbox/effect_sound.h"

#include "shell/sound_player.h"

using namespace engine;

void grid::PlayEffectSound(const Sound& clip) {
  if (clip && SoundPlayer::Exists()) SoundPlayer::Instance()->PlayFXSound(clip);
}
