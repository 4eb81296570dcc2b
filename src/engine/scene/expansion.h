#pragma once

#include "engine/value.h"

// Turns objects as they are written (extending, overriding, with parameters) into plain trees. Internal to the engine.
namespace engine {

/// Both throw `DataError`.
Value ExpandObject(const Value& written);
Value ExpandTemplate(const Value& name);

}  // namespace engine
