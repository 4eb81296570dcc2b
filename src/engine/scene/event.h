#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace engine {

/// The part of an event list that does not depend on its argument types.
class EventBase {
 public:
  EventBase();
  EventBase(EventBase&&) noexcept;
  EventBase& operator=(EventBase&&) noexcept;
  ~EventBase();

  /// Removes every listener that `owner` added in code.
  void Remove(const Component* owner);
  /// Removes every listener added in code; those bound in content stay.
  void Clear();
  bool IsEmpty() const;

  /// In content: [{"target": REFERENCE, "call": "Class.Operation", "args": [...]}, ...].
  void ReadBindings(const Value& value, const Scope& scope);
  Value WriteBindings() const;

 protected:
  using Handler = std::function<void(const void* arguments)>;
  using Encoder = Value (*)(const void* arguments);

  void AddHandler(Component* owner, Handler handler);
  void Dispatch(const void* arguments, Encoder encode) const;

 private:
  struct Listener;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

/// An ordered list of listeners, called one after another inside `Invoke`: first those bound in content, then those
/// added in code. Listeners whose owner is gone are skipped; those added during a call wait for the next.
template <class... Args>
class Event : public EventBase {
 public:
  /// Listens for as long as `owner` lives, or for as long as the event does when it is none.
  template <std::invocable<Args...> Callable>
  void Add(Component* owner, Callable callable) {
    AddHandler(owner, [callable = std::move(callable)](const void* arguments) mutable {
      std::apply(callable, *static_cast<const Pack*>(arguments));
    });
  }
  /// The same for a member function of `owner`.
  template <class Owner, class Declarer, class Result, class... Params>
  void Add(Owner* owner, Result (Declarer::*method)(Params...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Invoke(Args... args) const {
    const Pack pack(args...);
    Dispatch(&pack, &Encode);
  }

 private:
  using Pack = std::tuple<Args&...>;

  /// For content bindings that take the event's own arguments.
  static Value Encode([[maybe_unused]] const void* arguments) {
    if constexpr ((Plain<std::remove_cvref_t<Args>> && ...)) {
      return std::apply([](const auto&... args) { return Value(Value::List{ToValue(args)...}); },
                        *static_cast<const Pack*>(arguments));
    } else {
      return Value::List{};
    }
  }
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(EventBase& event, const Value& value, const Scope& scope) { event.ReadBindings(value, scope); }
  static Value Write(const EventBase& event) { return event.WriteBindings(); }
};

}  // namespace engine
