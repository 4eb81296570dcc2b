#pragma once

#include "controls/sandbox_references.h"
#include "core/singleton.h"

namespace Plovik {

/// The shared templates of the Plovik sandbox.
class GameReferences : public Singleton<GameReferences, controls::SandboxReferences> {};

}  // namespace Plovik
