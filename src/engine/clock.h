#pragma once

#include <cstdint>

namespace engine {

/// Every frame and every physics step covers this much time, on any display.
inline constexpr float kFrameSeconds = 1.0F / 60;
inline constexpr float kStepSeconds = 0.02F;

/// Game time covered by this frame: `kFrameSeconds` times the time scale, or `kStepSeconds` inside a physics step.
/// Game time stands, and no physics step comes, while something covers the game (cover.h).
float FrameTime();
/// Seconds since the run began, with and without the time scale.
double Now();
double UnscaledNow();
int64_t FrameCount();

/// 1 is normal speed, 0 pauses game time and physics steps. Takes effect with the next frame; a scene load restores 1.
void SetTimeScale(float scale);
float TimeScale();

/// True from the step callbacks of a physics step to its last contact callback.
bool InStep();
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
};
/// The local date, unless the run was given another.
Date Today();

namespace detail {
void AdvanceClock();
/// Runs `step` once for each physics step that this frame's time has made due.
void RunDueSteps(void (*step)());
}  // namespace detail

}  // namespace engine
