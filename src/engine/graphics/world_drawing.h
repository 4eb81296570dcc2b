#pragma once

namespace engine {

class Painter;

/// Draws the background and every running renderer, through the main camera, with a painter in screen pixels.
void DrawWorld(Painter& painter);

}  // namespace engine
