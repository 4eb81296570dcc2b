/*
 * Keeps the time of a run in one per-run state. AdvanceClock counts the frame and adds its scaled
 * sixtieth of a second both to game time and to the time owed to physics. RunDueSteps pays that
 * debt in fiftieths, and what is left carries over to later frames.
 */
#include "engine/clock.h"

#include <ctime>

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/scene/cover.h"

namespace engine {
namespace {

// In double precision, so that sixty frames and fifty steps stay one second for hours.
constexpr double kExactFrame = 1.0 / 60;
constexpr double kExactStep = 1.0 / 50;
// Sums of sixtieths can end a hair under a fiftieth, and without this slack such a step would come
// a frame late.
constexpr double kRounding = 1e-9;

struct Clock {
  int64_t frame = 0;
  double now = 0;
  double sinceStep = 0;
  float scale = 1;
  float frameScale = 1;
  bool inStep = false;
};

}  // namespace

float FrameTime() { return InStep() ? kStepSeconds : kFrameSeconds * PerRun<Clock>().frameScale; }
double Now() { return PerRun<Clock>().now; }
double UnscaledNow() { return static_cast<double>(FrameCount()) * kExactFrame; }
int64_t FrameCount() { return PerRun<Clock>().frame; }

void SetTimeScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0F); }
float TimeScale() { return PerRun<Clock>().scale; }

bool InStep() { return PerRun<Clock>().inStep; }
// The slack can leave the remainder just below zero, hence the clamp.
float StepFraction() { return Clamp01(static_cast<float>(PerRun<Clock>().sinceStep / kExactStep)); }

Date Today() {
  if (Options().date) return *Options().date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void detail::AdvanceClock() {
  Clock& clock = PerRun<Clock>();
  ++clock.frame;
  clock.frameScale = IsGameCovered() ? 0 : clock.scale;  // Game time stands beneath a cover, as in a pause.
  clock.now += kExactFrame * clock.frameScale;
  clock.sinceStep += kExactFrame * clock.frameScale;
}

// At normal speed six frames add 0.1 s, which makes five steps.
void detail::RunDueSteps(void (*step)()) {
  Clock& clock = PerRun<Clock>();
  clock.inStep = true;
  for (; clock.sinceStep >= kExactStep - kRounding; clock.sinceStep -= kExactStep) step();
  clock.inStep = false;
}

}  // namespace engine
