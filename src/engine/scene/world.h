#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns the objects and walks them through their life cycle. Internal to the engine.
class World {
 public:
  static World& Current();

  // --- Building. Nothing wakes until `RefreshActivity`. ---

  Object& NewObject(std::string name, Object* parent);
  Component& NewComponent(Object& owner, const ClassInfo& type, bool enabled);
  static void SetActiveSelf(Object& object, bool active) { object.activeSelf_ = active; }
  /// Brings the trees in line with their switches: the engine's components are enabled before the game's and
  /// disabled after them.
  void RefreshActivity(const std::vector<Object*>& trees);
  /// Wakes, enables or disables one component as its switches say.
  void Refresh(Component& component);
  /// Makes up for the wake-ups and starts that a tree missed while it hung below a doomed object.
  void Revive(Object& tree);
  /// Takes the object out of its list of siblings and appends it to that of `parent`, which may be none.
  void Relink(Object& object, Object* parent);
  std::vector<Object*>& SiblingsOf(const Object& object);

  // --- The frame ---

  void RunStarts();
  /// Runs the pending starts, then the step, frame or late callbacks.
  void RunCallbacks(Hook hook);

  // --- Ending ---

  void Destroy(Object& object, float seconds);
  void Remove(Component& component, float seconds);
  void DestroyDue();
  /// Runs the callbacks and frees the tree at once. Not from inside one of its own callbacks.
  void DestroyNow(Object& object);

  enum class Kept { kStay, kGoToo };
  void Unload(Kept kept);
  bool IsUnloading() const { return unloading_; }

  const std::vector<Object*>& Roots() const { return roots_; }
  int ObjectCount() const { return objectCount_; }

 private:
  friend class Entity;

  struct Timer {
    Ref<Entity> target;
    double due;
  };

  std::vector<Ref<Component>>& ListenersOf(Hook hook);
  void AwaitStart(Component& component);
  void Start(Component& component);
  void Retire(Component& component);
  void RetireTree(Object& object, bool engineClasses);
  void Free(Object& object);
  void RemoveNow(Component& component);
  static void MarkActivity(Object& object, std::vector<Object*>& changed);

  std::vector<Object*> roots_;
  std::unordered_map<int, Entity*> entities_;
  int lastId_ = 0;
  int objectCount_ = 0;
  bool unloading_ = false;

  std::vector<Ref<Component>> awaitingStart_;
  std::vector<Ref<Component>> stepListeners_;
  std::vector<Ref<Component>> frameListeners_;
  std::vector<Ref<Component>> lateListeners_;

  std::vector<Timer> timers_;
  std::vector<Ref<Entity>> doomed_;
};

}  // namespace engine
