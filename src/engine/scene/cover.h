#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Object;

/// True while something covers the game, as an advertisement does on a phone (a `modal` canvas): the game beneath
/// stands still as in a pause of the application, and only the covers' own trees run on. Decided at the start of
/// each frame, so that a cover that comes or goes during a frame changes nothing until the next.
bool IsGameCovered();
/// True while the game is covered and the object lies outside every cover: it gets no callbacks, its routines, tweens
/// and animations wait, and it starts only once the cover has gone.
bool StandsStill(const Object& object);
/// The same for a component's object, or for an object.
bool StandsStill(const Entity& entity);

namespace detail {
/// For the runtime, at the start of a frame. True when the game was covered or uncovered by this.
bool SetCovers(std::vector<Ref<Object>> covers);
}  // namespace detail

}  // namespace engine
