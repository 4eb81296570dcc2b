#pragma once

#include <functional>

#include "engine/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

template <class T>
class Class;
class ClassInfo;
class Collider;
class Joint;
struct Contact;
struct ParticleHit;

/// What paused or resumed the application, as `Component::OnAppPause` hears it.
enum class PauseCause {
  /// The window lost or regained the focus: the player went away or came back.
  kFocus,
  /// A cover came over the game or went (see cover.h): the player stayed.
  kCover,
};

/// A piece of behaviour or data on a scene object. A subclass lists its fields and bindable operations in
/// `static void Describe(engine::Class<Self>&)` (see describe.h) and overrides the callbacks it needs.
class Component : public Entity {
 public:
  /// Not yet available in a constructor.
  Object& object() const { return *object_; }
  const ClassInfo& classInfo() const { return *class_; }

  bool IsEnabled() const { return enabled_; }
  /// Calls `OnEnable` or `OnDisable` at once when the object is active. Routines go on while disabled.
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running_; }

  /// Removes this component alone, at the end of the frame in which `seconds` have passed. From the moment it is due
  /// it is left out of lookups, queries and callbacks.
  void Remove(float seconds = 0);
  bool IsRemoved() const { return removed_; }
  /// True once it or its object goes at this frame's end.
  bool IsDoomed() const { return removed_ || object_->IsDoomed(); }

  // --- Shorthands for the object ---

  Vec2 Position() const { return object_->Position(); }
  float Angle() const { return object_->Angle(); }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }
  template <class T>
  Ref<T> GetInParents() const {
    return object_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInTree(Search search = Search::kActive) const {
    return object_->GetInTree<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::kActive) const {
    return object_->GetAllInTree<T>(search);
  }

  // --- Timed work ---

  /// Runs the routine at once up to its first wait. It stops when this component goes or its object is deactivated;
  /// on an inactive object it does not start.
  RoutineHandle Run(Routine routine);
  /// Calls `action` after `seconds` of game time, active or not, unless this component is gone by then.
  RoutineHandle After(float seconds, std::function<void()> action);
  /// Stops all that `Run` and `After` started here.
  void StopRoutines();

  // --- Life cycle ---

  /// Once, inside creation or first activation, enabled or not. Fields are loaded, and the engine's own components
  /// in the new tree are ready.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or step in which it is running, so that its creator can set it up first.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only when it has woken. During a scene's unloading, other components may be gone already.
  virtual void OnDestroy() {}

  // --- While running, in the order of starting ---

  /// Before each physics step; also while stepping is stopped, but not at time scale 0.
  virtual void OnStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  /// The game stopped or went on: the window lost or regained the player's attention, or a cover came or went.
  virtual void OnAppPause(bool /*paused*/, PauseCause /*cause*/) {}

  // --- From physics, particles and touch; disabled components get these too ---

  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactStay(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}
  /// A joint of this object gave way and is being removed.
  virtual void OnJointBreak(Joint& /*joint*/) {}
  /// Particles struck an object this frame. Both the emitter's object and the struck one are told.
  virtual void OnParticleHit(const ParticleHit& /*hit*/) {}
  /// A finger went down on a collider of this object, and not on the interface.
  virtual void OnPointerDown() {}

  // --- For components that mirror state elsewhere ---

  /// The object's world pose, parent or layer changed. Must only take note: no changes to the scene from here.
  virtual void OnMoved() {}
  /// The driver or an animation wrote a described field behind the component's back.
  virtual void OnFieldsChanged() {}
  /// This is a clone of `original`: described fields are copied already, and it has not woken yet.
  virtual void OnCloned(const Component& /*original*/) {}

 protected:
  Component() = default;

 private:
  friend class World;

  Object* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  std::vector<RoutineHandle> routines_;
  std::vector<RoutineHandle> delayedCalls_;
  bool enabled_ = true;
  bool woken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool awaitingStart_ = false;
  bool removed_ = false;
};

namespace detail {
/// Logs the exception being handled as an error of `culprit`, which may be none.
void ReportFailure(const Component* culprit);
}  // namespace detail

/// Runs game code on behalf of `culprit` (or none): an exception is logged as an error and goes no further.
template <class Action>
void Guarded(const Component* culprit, Action&& action) {
  try {
    action();
  } catch (...) {
    detail::ReportFailure(culprit);
  }
}

/// Calls `callback(component)`, guarded, for each component that `target` has now, while the object is active.
template <class Callback>
void Notify(Object& target, Callback&& callback) {
  for (size_t i = 0, count = target.Components().size(); i < count && target.IsActive(); ++i) {
    Component& component = *target.Components()[i];
    if (!component.IsRemoved()) Guarded(&component, [&] { callback(component); });
  }
}

}  // namespace engine
