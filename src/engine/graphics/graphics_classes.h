/*
 * Declares the call that registers the graphics components.
 */
#pragma once

namespace engine {

class Registry;

void RegisterGraphicsClasses(Registry& registry);

}  // namespace engine
