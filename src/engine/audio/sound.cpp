/*
 * Takes a clip's length and name from its recipe; it reads no audio.
 */
#include "engine/audio/sound.h"

#include "engine/scene/content.h"

namespace engine {

Sound Sound::Named(const Value& name) {
  Sound sound;
  sound.seconds_ = ContentJson("sounds", name).At("seconds").AsFloat();
  sound.name_ = name.AsText();
  return sound;
}

}  // namespace engine
