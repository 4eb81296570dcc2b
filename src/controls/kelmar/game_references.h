#pragma once

#include "controls/sandbox_references.h"
#include "core/singleton.h"

namespace Kelmar {

/// The shared templates of the Kelmar sandbox.
class GameReferences : public Singleton<GameReferences, controls::SandboxReferences> {};

}  // namespace Kelmar
