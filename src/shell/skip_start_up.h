#pragma once

namespace shell {

/// Leaves the run as if the player had just come through the start screen: the shell is alive, and the start-up wait,
/// any load, card, form or offer is out of the way for good. Only between frames.
void SkipStartUp();

}  // namespace shell
