#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

/// Thrown when a `Ref` that reads as none is used. The engine catches it at the edge of the callback and logs it.
class GoneError : public std::logic_error {
 public:
  GoneError() : std::logic_error("used a reference that is empty or whose target is gone") {}
};

namespace detail {

/// Shared between an entity and everything that refers to it; outlives the entity.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_ != nullptr) ++state_->holders;
  }
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline();

  static Lifeline Start();
  bool IsAlive() const { return state_ != nullptr && state_->alive; }
  void End() { state_->alive = false; }

 private:
  struct State {
    int holders = 1;
    bool alive = true;
  };
  State* state_ = nullptr;
};

[[noreturn]] void ThrowGone();

template <class From, class To>
concept ConvertsTo = !std::same_as<From, To> && std::convertible_to<From*, To*>;

}  // namespace detail

/// What a `Ref` can point at: a scene object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// Unique within the run, and never 0.
  int Id() const { return id_; }
  /// The living entity with this id, or none.
  static Entity* WithId(int id);

  const detail::Lifeline& lifeline() const { return lifeline_; }

 protected:
  Entity();

 private:
  friend class World;

  int id_;
  detail::Lifeline lifeline_;
};

/// A weak pointer to an object, a component or an interface of a component. It reads as none once the target is gone,
/// converts to a plain pointer, and throws `GoneError` from `->` and `*` where a pointer would crash.
/// `T` may be forward-declared where a `Ref<T>` is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target != nullptr) lifeline_ = AsEntity(target)->lifeline();
  }
  template <detail::ConvertsTo<T> U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!lifeline_.IsAlive()) detail::ThrowGone();
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a `U`, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

 private:
  static const Entity* AsEntity(T* target) { return dynamic_cast<const Entity*>(target); }

  T* target_ = nullptr;
  detail::Lifeline lifeline_;
};

/// Drops the entries of a list of `Ref`s that read as none.
template <class List>
void EraseGone(List& list) {
  erase_if(list, [](const auto& ref) { return !ref; });
}

}  // namespace engine
