/*
 * Searches the current world's object tree and hands posted actions to the scheduler. The searches
 * share `Walk`, which goes depth first and lets the callback end it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits the objects in tree order until `visit` returns false.
template <class Visit>
bool Walk(const std::vector<Object*>& objects, Search search, const Visit& visit) {
  // `all_of` stops at the first false, which passes up through the recursion and ends the whole
  // walk. A skipped object returns true instead: its subtree is left out, but its siblings are
  // still visited.
  return std::ranges::all_of(objects, [&](Object* object) {
    if (object->IsDoomed() || (search == Search::kActive && !object->IsActive())) return true;
    return visit(*object) && Walk(object->Children(), search, visit);
  });
}

}  // namespace

bool IsUnloading() { return World::Current().IsUnloading(); }
const std::vector<Object*>& SceneRoots() { return World::Current().Roots(); }
int ObjectCount() { return World::Current().ObjectCount(); }

Ref<Object> FindObject(std::string_view name, Search search) {
  Ref<Object> found;
  Walk(SceneRoots(), search, [&](Object& object) {
    if (object.name == name) found = &object;
    return !found;
  });
  return found;
}

std::vector<Ref<Object>> FindTagged(std::string_view tag) {
  std::vector<Ref<Object>> found;
  Walk(SceneRoots(), Search::kActive, [&](Object& object) {
    if (object.tag == tag) found.emplace_back(&object);
    return true;
  });
  return found;
}

std::vector<void*> detail::FindComponents(Caster cast, Search search, size_t most) {
  std::vector<void*> found;
  Walk(SceneRoots(), search, [&](const Object& object) {
    for (const auto& component : object.Components()) {
      if (void* match = component->IsRemoved() ? nullptr : cast(component.get())) found.push_back(match);
    }
    // The limit is tested once per object, so more than `most` can come back: with `most` at 1, an
    // object with two matches yields both.
    return found.size() < most;
  });
  return found;
}

void Post(std::function<void()> action) { Scheduler::Current().Post(std::move(action)); }

void Post(Component* owner, std::function<void()> action) {
  // The queue holds the owner weakly. A null `owner` reads as none too, so its action never runs.
  Post([owner = Ref(owner), action = std::move(action)] {
    if (owner) Guarded(owner, action);
  });
}

}  // namespace engine
