/*
 * Turns each registered component type into a `ClassInfo`. `AddOne` has `Insert` store the record
 * and index it, then fills in what needs the static type: creation, casting, checking and the set
 * of overridden callbacks. Code that knows a class only by name or `type_info` can then work
 * through that record.
 */
#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/describe.h"

namespace engine {

namespace detail {
// Used only unevaluated. `&T::OnStep` is a pointer to a member of `Component` when `T` inherits
// it, but of the overriding class otherwise, and that one does not match this parameter.
template <class... Params>
void DeclaredByComponent(void (Component::*callback)(Params...));
}

/// The component classes that content and `Object::Add` can create.
class Registry {
 public:
  template <class... Ts>
  void Add() {
    (AddOne<Ts>(), ...);
  }

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(const std::type_info& type) const;
  /// In the order added.
  const std::deque<ClassInfo>& All() const { return classes_; }

 private:
  template <class T>
  void AddOne() {
    ClassInfo& info = Insert(typeid(T));
    Class<T>(info).Fill();
    // A class that cannot be default-constructed, such as an abstract one, gets no creator here
    // but can still be found.
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
    info.cast = &detail::CastTo<T>;
    if constexpr (requires(const T& read, const Value& map) { T::Check(read, map); }) {
      info.check = [](const Component& read, const Value& map) { T::Check(static_cast<const T&>(read), map); };
    }
    info.hooks = HooksOf<T>();
  }

  /// A callback that `T` leaves alone is still a member of `Component`; a private override fails the test too.
  template <class T>
  static constexpr uint32_t HooksOf() {
    // A bit is set where the test fails: a class overriding just `OnStep` and `OnMoved` gets
    // `kStep | kMoved`.
    uint32_t hooks = 0;
#define TUMBLEYARD_HOOK(name) \
  if (!requires { detail::DeclaredByComponent(&T::On##name); }) hooks |= static_cast<uint32_t>(Hook::k##name)
    TUMBLEYARD_HOOK(Frame);
    TUMBLEYARD_HOOK(LateFrame);
    TUMBLEYARD_HOOK(Step);
    TUMBLEYARD_HOOK(Moved);
    TUMBLEYARD_HOOK(ContactBegin);
    TUMBLEYARD_HOOK(ContactStay);
    TUMBLEYARD_HOOK(ContactEnd);
    TUMBLEYARD_HOOK(TriggerBegin);
    TUMBLEYARD_HOOK(TriggerStay);
    TUMBLEYARD_HOOK(TriggerEnd);
    TUMBLEYARD_HOOK(ParticleHit);
    TUMBLEYARD_HOOK(PointerDown);
#undef TUMBLEYARD_HOOK
    return hooks;
  }

  ClassInfo& Insert(const std::type_info& type);

  std::deque<ClassInfo> classes_;
  std::unordered_map<std::string_view, const ClassInfo*> byName_;
  std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

/// This run's classes.
Registry& Classes();

}  // namespace engine
