/*
 * Sets up and ends a run, and fixes the order of work within a frame. `RunFrame` settles the
 * cover, the clock and the input, then runs steps, callbacks and animation, then draws, and only
 * afterwards destroys objects and moves scene loading on. Pausing and quitting only set flags here
 * and tell components or sounds; the main loop has to act on them.
 */
#include "engine/runtime.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/engine_classes.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/input/feed.h"
#include "engine/per_run.h"
#include "engine/physics/simulation.h"
#include "engine/random.h"
#include "engine/scene/cover.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

struct Run {
  RuntimeOptions options;
  bool paused = false;
  bool quitRequested = false;
};

std::vector<void (*)()> cleanUps;

void TellComponents(bool paused, PauseCause cause) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    // Asked right before each call, so a component that an earlier handler has stopped is passed
    // over.
    if (component->IsRunning()) Guarded(component, [&] { component->OnAppPause(paused, cause); });
  }
}

/// A modal canvas that came or went during the last frame covers or uncovers the game from this one on.
void UpdateCover() {
  if (detail::SetCovers(ui::ModalCanvases())) TellComponents(IsGameCovered(), PauseCause::kCover);
}

void RunStep() {
  World& world = World::Current();
  world.RunCallbacks(Hook::kStep);
  // Starts come before the physics, so what they set up is in place when it runs.
  world.RunStarts();
  RunDuePhysicsStep();
  Scheduler::Current().ResumeAfterStep();
}

}  // namespace

void detail::AtRunEnd(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

Runtime::Runtime(RuntimeOptions options) {
  SeedRandom(options.seed);
  PerRun<Run>().options = std::move(options);
  RegisterEngineClasses(Classes());
}

Runtime::~Runtime() {
  // Objects go first, while the per-run state that they may still use exists.
  World::Current().Unload(World::Kept::kGoToo);
  // The newest clean-up runs first. Each is taken off the list before its call, so one that
  // registers another does not upset the loop.
  while (!cleanUps.empty()) {
    const auto cleanUp = cleanUps.back();
    cleanUps.pop_back();
    cleanUp();
  }
}

void Runtime::RunFrame(const std::function<void()>& draw) {
  World& world = World::Current();
  Scheduler& scheduler = Scheduler::Current();
  UpdateCover();
  detail::AdvanceClock();

  input::BeginFrame(IsGameCovered());
  ui::DispatchInput();

  detail::RunDueSteps(&RunStep);
  world.RunCallbacks(Hook::kFrame);
  scheduler.ResumeTimed();
  AdvanceTweens();
  AdvanceAnimations();
  AdvanceParticles();
  prefs::SaveWhenDue();
  if (!IsGameCovered()) scheduler.RunPosted();  // As on a phone, what the services send waits for the game.
  // Comes after tweens, animations and particles, so late callbacks see where those have put
  // things.
  world.RunCallbacks(Hook::kLateFrame);
  detail::AdvanceSounds(TimeScale() == 0 || !IsStepping() || IsGameCovered());

  if (draw) draw();

  scheduler.ResumeEndOfFrame();
  // Waits until the picture and the end-of-frame work are done, since both may still use the
  // objects.
  world.DestroyDue();
  if (!IsGameCovered()) AdvanceSceneLoad();
}

const RuntimeOptions& Options() { return PerRun<Run>().options; }

Vec2 ScreenSize() { return Options().screenSize; }
void SetScreenSize(Vec2 pixels) {
  // At least one pixel each way, so that dividing by the screen's size stays possible.
  PerRun<Run>().options.screenSize = {std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)};
}

void SetAppPaused(bool paused) {
  // `std::exchange` hands back the old state; a repeated call changes nothing and tells nobody.
  if (std::exchange(PerRun<Run>().paused, paused) == paused) return;
  detail::HoldEverySound(paused);  // The window runs no frames meanwhile, but the device would play on.
  TellComponents(paused, PauseCause::kFocus);
}

void Quit() { PerRun<Run>().quitRequested = true; }
bool QuitRequested() { return PerRun<Run>().quitRequested; }

}  // namespace engine
