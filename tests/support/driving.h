#pragma once

#include "shell/car/car_controller.h"
#include "shell/car/car_mode_manager.h"
#include "support/game_test.h"

/// The car mode's pedals, worked by real touches.
namespace driving {

inline void Hold(TestGame& game, const std::string& pedal) {
  const auto controls = game.Controls();
  const auto found = std::ranges::find(controls, pedal, &harness::Control::name);
  ASSERT_NE(found, controls.end());
  game.Down(0, found->pixel);
}

/// Full gas until the run ends, lifting whenever the nose rears up.
inline void DriveWithCare(TestGame& game) {
  const auto isRearing = [] { return engine::FindFirst<CarController>()->Angle() > 40; };
  for (int burst = 0; burst < 100 && !CarModeManager::Instance()->isDie; ++burst) {
    Hold(game, "Gas");
    game.WaitUntil([&] { return isRearing() || CarModeManager::Instance()->isDie; }, 60);
    game.Up(0);
    game.RunFrames(1);
    game.WaitUntil([&] { return !isRearing() || CarModeManager::Instance()->isDie; }, 5);
  }
}

}  // namespace driving
