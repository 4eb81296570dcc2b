/*
 * Keeps at most one pending scene request and carries it out from `AdvanceSceneLoad`, one step per
 * call. Both kinds of `LoadScene` and `LoadSceneAsync` only record a request; `LoadSceneNow` and
 * `LoadFirstScene` drop it and go straight to `Swap`, which replaces the world's objects.
 */
#include "engine/scene/scene_loader.h"
#include "engine/physics/simulation.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/scene/content.h"
#include "engine/scene/expansion.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9F;
// Progress goes 0.15, 0.3, 0.45 and so on, reaching the ready mark after about six frames.
constexpr float kProgressPerFrame = 0.15F;

struct Scenes {
  int activeIndex = -1;
  std::string activeName;
  int requestedIndex = -1;
  // Null when nothing is pending; `requestedIndex` counts only while this is set.
  std::shared_ptr<SceneLoad> request;
};

const Value::List& SceneList() { return ContentJson("data", "scenes").AsList(); }

bool CheckIndex(int index) {
  const bool known = index >= 0 && index < std::ssize(SceneList());
  if (!known) LogError(fmt::format("there is no scene {}", index));
  return known;
}

/// The file is read before the old scene goes, so that one that cannot be read leaves the game where it was.
void Swap(int index) {
  const Value& entry = SceneList()[index];
  const Value& file = ContentJson("scenes", entry.At("file"));
  file.AllowOnly({"objects"});
  // The object list is wrapped as the children of a made-up parent so that one call expands it
  // all. The parent itself is never built; its children become roots.
  const Value scene = ExpandObject(Value::Map{{"children", file.At("objects")}});

  World::Current().Unload(World::Kept::kStay);
  SetTimeScale(1);
  SetStepping(true);
  PerRun<Scenes>().activeIndex = index;
  PerRun<Scenes>().activeName = entry.At("name").AsText();

  TreeBuilder builder;
  for (const Value& object : scene.At("children").AsList()) builder.Build(object, nullptr);
  builder.Finish();
}

}  // namespace

std::shared_ptr<SceneLoad> LoadSceneAsync(int index) {
  auto load = std::make_shared<SceneLoad>();
  if (CheckIndex(index)) {
    PerRun<Scenes>().requestedIndex = index;
    PerRun<Scenes>().request = load;
  }
  // A load that was not recorded, or that a later request has replaced, no longer advances: its
  // `isDone` stays false.
  return load;
}

// Starting at the ready mark skips the climb, so the next `AdvanceSceneLoad` already swaps.
void LoadScene(int index) { LoadSceneAsync(index)->progress = kReadyProgress; }

void LoadScene(std::string_view name) {
  if (const int index = SceneIndexOf(name); index >= 0) {
    LoadScene(index);
  } else {
    LogError(fmt::format("there is no scene \"{}\"", name));
  }
}

void LoadSceneNow(int index) {
  if (!CheckIndex(index)) return;
  // Cleared before the swap, so that a request made by code running during it survives for a later
  // frame.
  PerRun<Scenes>().request = nullptr;
  Guarded(nullptr, [index] { Swap(index); });
}

void LoadFirstScene(int index) {
  const Value& list = ContentJson("data", "scenes");
  if (index < 0 || index >= std::ssize(list.AsList())) list.Fail(fmt::format("there is no scene {}", index));
  PerRun<Scenes>().request = nullptr;
  // Not wrapped in `Guarded`, unlike `LoadSceneNow`, so an exception reaches the caller.
  Swap(index);
}

void AdvanceSceneLoad() {
  // A copy of the pointer, since `LoadSceneNow` clears the stored one while `load` is still needed
  // below.
  const std::shared_ptr<SceneLoad> load = PerRun<Scenes>().request;
  if (!load) return;
  if (load->progress < kReadyProgress) {
    load->progress = std::min(load->progress + kProgressPerFrame, kReadyProgress);
  } else if (load->allowActivation) {
    LoadSceneNow(PerRun<Scenes>().requestedIndex);
    load->progress = 1;
    load->isDone = true;
  }
}

int ActiveSceneIndex() { return PerRun<Scenes>().activeIndex; }
const std::string& ActiveSceneName() { return PerRun<Scenes>().activeName; }

int SceneIndexOf(std::string_view name) {
  const Value::List& scenes = SceneList();
  const auto found =
      std::ranges::find_if(scenes, [name](const Value& each) { return each.At("name").AsText() == name; });
  return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

}  // namespace engine
