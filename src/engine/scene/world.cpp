/*
 * Keeps the objects of a run and takes their components from waking through starts and frame
 * callbacks to their end. `Refresh` compares a component's flags with what it should be doing and
 * calls back on a difference. One that begins to run waits in `awaitingStart_` until `Start`
 * enters it in the listener lists that `RunCallbacks` walks. `Destroy` and `Remove` mark and
 * queue, and `DestroyDue` frees later. Callbacks may add or end things midway, so the queues hold
 * `Ref`s, and loops around callbacks go by index or over a list of their own.
 */
#include "engine/scene/world.h"

#include "engine/per_run.h"
#include "engine/scene/cover.h"
#include "engine/scene/describe.h"
#include "engine/scene/scheduler.h"

namespace engine {

Entity::Entity() : id_(++World::Current().lastId_), lifeline_(detail::Lifeline::Start()) {
  World::Current().entities_.emplace(id_, this);
}

Entity::~Entity() {
  lifeline_.End();
  World::Current().entities_.erase(id_);
}

Entity* Entity::WithId(int id) {
  const auto& entities = World::Current().entities_;
  const auto found = entities.find(id);
  return found == entities.end() ? nullptr : found->second;
}

World& World::Current() { return PerRun<World>(); }

Object& World::NewObject(std::string name, Object* parent) {
  auto* object = new Object();
  object->name = std::move(name);
  object->parent_ = parent;
  SiblingsOf(*object).push_back(object);
  object->RefreshWorldPose();
  ++objectCount_;
  // An object made by a callback during unloading is doomed at birth, so `Unload` goes round again
  // and clears it too.
  if (unloading_) Destroy(*object, 0);
  return *object;
}

Component& World::NewComponent(Object& owner, const ClassInfo& type, bool enabled) {
  Component& component = *owner.components_.emplace_back(type.create());
  component.object_ = &owner;
  component.class_ = &type;
  component.enabled_ = enabled;
  owner.hooks_ |= type.hooks;
  return component;
}

std::vector<Object*>& World::SiblingsOf(const Object& object) {
  return object.parent_ != nullptr ? object.parent_->children_ : roots_;
}

void World::Relink(Object& object, Object* parent) {
  // Must come before the new parent is set, as `SiblingsOf` finds the list through `parent_`.
  std::erase(SiblingsOf(object), &object);
  object.parent_ = parent;
  SiblingsOf(object).push_back(&object);
  object.kept_ = false;
  object.RefreshWorldPose();
}

void World::MarkActivity(Object& object, std::vector<Object*>& changed) {
  const bool active = object.activeSelf_ && (object.parent_ == nullptr || object.parent_->active_);
  // An object's state depends only on its own switch and its parent's state, so when it has not
  // changed, nothing below needs a look. A child switched off itself thus shields its subtree when
  // the parent comes on.
  if (active == object.active_) return;
  object.active_ = active;
  changed.push_back(&object);
  for (Object* child : object.children_) MarkActivity(*child, changed);
}

void World::RefreshActivity(const std::vector<Object*>& trees) {
  std::vector<Object*> changed;
  for (Object* tree : trees) MarkActivity(*tree, changed);
  if (changed.empty()) return;

  // The first changed object gives the direction for the whole batch. Activating makes the passes
  // below run true, false, so engine classes come first; deactivating makes them run false, true.
  const bool activating = changed.front()->active_;
  for (const bool engineClasses : {activating, !activating}) {
    for (Object* object : changed) {
      // By index: a callback may add components.
      for (size_t i = 0; i < object->components_.size(); ++i) {
        Component& component = *object->components_[i];
        if (component.class_->isEngineClass == engineClasses) Refresh(component);
      }
    }
  }
}

void World::Refresh(Component& component) {
  const Object& object = *component.object_;
  if (!object.active_) {
    for (RoutineHandle& routine : std::exchange(component.routines_, {})) routine.Stop();
  } else if (!component.woken_ && !component.IsDoomed()) {
    // Set before the call, so that a `Refresh` reached from within `OnWake` does not wake it a
    // second time.
    component.woken_ = true;
    ++component.class_->woken;
    Guarded(&component, [&] { component.OnWake(); });
  }

  // Worked out after `OnWake`, which may have switched the component or its object off, or may
  // already have led to its being enabled.
  const bool shouldRun = object.active_ && component.enabled_ && !component.removed_;
  if (shouldRun && !component.running_ && component.woken_ && !object.IsDoomed()) {
    component.running_ = true;
    AwaitStart(component);
    Guarded(&component, [&] { component.OnEnable(); });
  } else if (!shouldRun && component.running_) {
    component.running_ = false;
    Guarded(&component, [&] { component.OnDisable(); });
  }
}

void World::Revive(Object& tree) {
  if (unloading_) return;
  for (const bool engineClasses : {true, false}) {
    for (const Ref<Component>& component : tree.GetAllInTree<Component>()) {
      if (component->class_->isEngineClass != engineClasses) continue;
      Refresh(*component);
      // `Start` drops a component below a doomed object although it is running. `Refresh` sees no
      // change in such a one, so it has to be queued again here.
      if (component->running_) AwaitStart(*component);
    }
  }
}

void World::AwaitStart(Component& component) {
  if (!component.started_ && !std::exchange(component.awaitingStart_, true)) awaitingStart_.emplace_back(&component);
}

std::vector<Ref<Component>>& World::ListenersOf(Hook hook) {
  return hook == Hook::kStep ? stepListeners_ : hook == Hook::kFrame ? frameListeners_ : lateListeners_;
}

void World::Start(Component& component) {
  // Cleared even when the start is then skipped, so that a component disabled before its start is
  // queued afresh when it is next enabled.
  component.awaitingStart_ = false;
  if (!component.running_ || component.IsDoomed()) return;
  component.started_ = true;
  for (const Hook hook : {Hook::kStep, Hook::kFrame, Hook::kLateFrame}) {
    // Entered once, at the start. A component disabled later keeps its place and is passed over by
    // `RunCallbacks`.
    if ((component.class_->hooks & static_cast<uint32_t>(hook)) != 0) ListenersOf(hook).emplace_back(&component);
  }
  Guarded(&component, [&] { component.OnStart(); });
}

void World::RunStarts() {
  std::vector<Ref<Component>> later;
  // Rounds go on until no start is pending: if A's `OnStart` creates B, B starts in the next round
  // of this same call. Those standing still are held in `later`, since putting them back at once
  // would keep the loop going for ever.
  while (!awaitingStart_.empty()) {
    for (Ref<Component>& component : std::exchange(awaitingStart_, {})) {
      if (!component) continue;
      if (StandsStill(*component)) {
        later.push_back(std::move(component));
      } else {
        Start(*component);
      }
    }
  }
  awaitingStart_ = std::move(later);
}

void World::RunCallbacks(Hook hook) {
  RunStarts();
  void (Component::*const callback)() = hook == Hook::kStep    ? &Component::OnStep
                                        : hook == Hook::kFrame ? &Component::OnFrame
                                                               : &Component::OnLateFrame;
  std::vector<Ref<Component>>& listeners = ListenersOf(hook);
  bool anyGone = false;
  for (size_t i = 0; i < listeners.size(); ++i) {
    Component* component = listeners[i];
    if (component == nullptr) {
      anyGone = true;
    } else if (component->running_ && !component->IsDoomed() && !StandsStill(component->object())) {
      Guarded(component, [&] { (component->*callback)(); });
    }
  }
  // Gaps are closed only after the loop, so that the indexes hold while callbacks run.
  if (anyGone) EraseGone(listeners);
}

void World::Destroy(Object& object, float seconds) {
  if (seconds > 0) {
    timers_.push_back({&object, Now() + seconds});
  } else if (!std::exchange(object.doomed_, true)) {
    doomed_.emplace_back(&object);
  }
}

void World::Remove(Component& component, float seconds) {
  if (seconds > 0) {
    timers_.push_back({&component, Now() + seconds});
  } else if (!std::exchange(component.removed_, true)) {
    doomed_.emplace_back(&component);
    // Disables the component at once, while `OnDestroy` and the freeing wait for `DestroyDue`.
    Refresh(component);
  }
}

void World::DestroyDue() {
  const double now = Now();
  std::erase_if(timers_, [&](const Timer& timer) {
    const bool due = HasCome(timer.due, now);
    if (due) doomed_.push_back(timer.target);
    return due || !timer.target;
  });
  // `OnDisable` and `OnDestroy` may doom more, which lands in the emptied list and is handled in
  // another round.
  while (!doomed_.empty()) {
    for (const Ref<Entity>& entity : std::exchange(doomed_, {})) {
      if (Object* object = entity.As<Object>()) {
        DestroyNow(*object);
      } else if (Component* component = entity.As<Component>()) {
        RemoveNow(*component);
      }
    }
  }
}

void World::Retire(Component& component) {
  // Each flag is cleared before its callback, so neither callback runs twice, and a component that
  // was never woken gets neither.
  if (std::exchange(component.running_, false)) Guarded(&component, [&] { component.OnDisable(); });
  if (std::exchange(component.woken_, false)) Guarded(&component, [&] { component.OnDestroy(); });
  component.StopRoutines();
}

void World::RetireTree(Object& object, bool engineClasses) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.class_->isEngineClass == engineClasses) Retire(component);
  }
  // A copy, because callbacks may move children; the parent check then skips one that has been
  // moved elsewhere.
  for (Object* child : std::vector(object.children_)) {
    if (child->parent_ == &object) RetireTree(*child, engineClasses);
  }
}

void World::Free(Object& object) {
  // Lifelines end before anything is deleted, so that no `Ref` still leads to this object or its
  // components while destructors run.
  object.lifeline_.End();
  for (const auto& component : object.components_) component->lifeline_.End();
  for (Object* child : std::exchange(object.children_, {})) Free(*child);
  std::exchange(object.components_, {}).clear();
  --objectCount_;
  delete &object;
}

void World::DestroyNow(Object& object) {
  // Needed for callers that come without `Destroy`, such as a timer running out; it keeps
  // components from being woken during the farewell.
  object.doomed_ = true;
  RetireTree(object, false);
  RetireTree(object, true);
  std::erase(SiblingsOf(object), &object);
  Free(object);
}

void World::RemoveNow(Component& component) {
  component.removed_ = true;
  Retire(component);
  component.lifeline_.End();
  auto& components = component.object_->components_;
  // Looked up only after `Retire`, whose callbacks may add components and so shift the slots.
  // `owned` keeps the component alive until it is out of the list.
  const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> owned = std::move(*slot);
  components.erase(slot);
}

void World::Unload(Kept kept) {
  unloading_ = true;
  // Destroy callbacks may move children up to the root, so look again until nothing is left to go.
  do {
    DestroyDue();
    for (Object* root : roots_) {
      // Only marks; the next round destroys. The loop ends after a round in which nothing was left
      // to mark.
      if (!root->kept_ || kept == Kept::kGoToo) Destroy(*root, 0);
    }
  } while (!doomed_.empty());
  unloading_ = false;
}

}  // namespace engine
