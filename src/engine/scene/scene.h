#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// --- Loading. content/data/scenes.json lists the scenes by index. ---

/// A scene on its way in.
struct SceneLoad {
  /// Rises over a few frames to 0.9, stays there while `allowActivation` is off, and is 1 when done.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// Replaces the scene at the end of this frame. Kept objects stay; time scale 1 and automatic stepping return.
/// An unknown scene is logged as an error and changes nothing. A later request replaces an earlier one.
void LoadScene(int index);
void LoadScene(std::string_view name);
/// The same over several frames, for a progress bar.
std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
/// Loads at once. Only between frames, as at launch.
void LoadSceneNow(int index);
/// The same for a run's first scene, which has nothing to fall back on: throws `DataError` naming the file when the
/// scene cannot be read or built, rather than leaving an empty world.
void LoadFirstScene(int index);

/// -1 and empty before the first load.
int ActiveSceneIndex();
const std::string& ActiveSceneName();
/// -1 when there is no such scene.
int SceneIndexOf(std::string_view name);
/// True while the old scene's objects, or at the run's end all objects, are being destroyed.
bool IsUnloading();

// --- Searching, in tree order, among objects that are not doomed ---

/// The objects without a parent, kept ones first. The live list.
const std::vector<Object*>& SceneRoots();
Ref<Object> FindObject(std::string_view name, Search search = Search::kActive);
std::vector<Ref<Object>> FindTagged(std::string_view tag);

namespace detail {
std::vector<void*> FindComponents(Caster cast, Search search, size_t most);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::kActive) {
  return detail::ToRefs<T>(detail::FindComponents(&detail::CastTo<T>, search, SIZE_MAX));
}
template <class T>
Ref<T> FindFirst(Search search = Search::kActive) {
  const std::vector<void*> found = detail::FindComponents(&detail::CastTo<T>, search, 1);
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// All objects, inactive ones included.
int ObjectCount();

// --- The main-loop queue ---

/// Runs `action` at the queue's next run, first in, first out; what is posted during a run waits for the next frame.
void Post(std::function<void()> action);
/// The same, dropped when `owner` is gone by then.
void Post(Component* owner, std::function<void()> action);

}  // namespace engine
