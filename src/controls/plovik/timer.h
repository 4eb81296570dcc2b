#pragma once

#include "core/singleton.h"

namespace Plovik {

/// Counts the seconds since a Plovik scene was first entered, across scenes.
class Timer : public Singleton<Timer> {
 public:
  void OnFrame() override { birthDeltatime += engine::FrameTime(); }

  float birthDeltatime = 0;

 private:
  void OnInitialize() override { object().KeepAcrossScenes(); }
};

}  // namespace Plovik
