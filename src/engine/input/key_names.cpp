#include <SDL.h>

#include <string>

#include "engine/input/feed.h"

namespace engine::input {

bool IsKeyName(std::string_view name) {
  const std::string asked(name);
  const SDL_Keycode key = SDL_GetKeyFromName(asked.c_str());
  // The lookup ignores case, and the window reports each key by one spelling.
  return key != SDLK_UNKNOWN && asked == SDL_GetKeyName(key);
}

}  // namespace engine::input
