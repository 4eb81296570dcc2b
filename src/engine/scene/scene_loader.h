#pragma once

#include "engine/scene/scene.h"

namespace engine {

/// Moves a requested load on by one frame, and swaps the scenes when it is ready. Internal to the engine.
void AdvanceSceneLoad();

}  // namespace engine
