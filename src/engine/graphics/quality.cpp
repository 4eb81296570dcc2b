/*
 * Hands out one settings object by reference, so writes reach later readers.
 */
#include "engine/graphics/quality.h"

#include "engine/per_run.h"

namespace engine {

GraphicsQuality& Quality() { return PerRun<GraphicsQuality>(); }

}  // namespace engine
