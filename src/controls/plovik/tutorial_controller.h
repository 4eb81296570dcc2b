#pragma once

#include "controls/tutorial.h"
#include "engine/storage/preferences.h"

namespace Plovik {

/// The Plovik help opens by itself until it has been closed once.
class TutorialController : public controls::Tutorial {
 public:
  void OnStart() override {
    if (engine::prefs::GetInt(kSeenKey) <= 0) HelpCliccked();
  }
};

}  // namespace Plovik
