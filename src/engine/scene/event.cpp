/*
 * Keeps an event's listeners in one ordered list, content bindings at the front and code handlers
 * behind, and calls them in that order. A dispatch walks a copy of the list, so a listener may add
 * or remove others while it runs: shared ownership keeps the entries valid, and the `removed` flag
 * is seen through the copy. Whether a listener is alive is checked just before its call. One whose
 * owner is gone may stay in the list until a later addition sweeps it out.
 */
#include "engine/scene/event.h"

#include "engine/scene/binding.h"

namespace engine {

struct EventBase::Listener {
  std::optional<Binding> binding;
  Handler handler;
  std::optional<Ref<Component>> owner;
  /// Lets a dispatch that is under way skip it.
  bool removed = false;

  bool IsAlive() const { return !removed && (binding ? binding->IsAlive() : !owner || *owner); }
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;
EventBase::~EventBase() = default;

void EventBase::AddHandler(Component* owner, Handler handler) {
  // Only when the list would have to grow, so that adding thousands stays linear.
  if (listeners_.size() == listeners_.capacity()) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsAlive(); });
  }
  Listener& listener = *listeners_.emplace_back(std::make_shared<Listener>());
  listener.handler = std::move(handler);
  // A null owner leaves the optional unset, because a stored empty `Ref` would count as an owner
  // that is gone.
  if (owner != nullptr) listener.owner = owner;
}

void EventBase::Remove(const Component* owner) {
  std::erase_if(listeners_, [owner](const auto& listener) {
    return listener->removed = listener->owner && listener->owner->get() == owner;
  });
}

void EventBase::Clear() {
  std::erase_if(listeners_, [](const auto& listener) { return listener->removed = !listener->binding; });
}

bool EventBase::IsEmpty() const { return std::ranges::none_of(listeners_, &Listener::IsAlive); }

void EventBase::Dispatch(const void* arguments, Encoder encode) const {
  for (const auto& listener : std::vector(listeners_)) {
    if (!listener->IsAlive()) continue;
    if (!listener->binding) {
      Guarded(listener->owner.value_or(nullptr), [&] { listener->handler(arguments); });
    } else if (listener->binding->TakesEventArguments()) {
      listener->binding->Call(encode(arguments).AsList());
    } else {
      listener->binding->Call();
    }
  }
}

void EventBase::ReadBindings(const Value& value, const Scope& scope) {
  // The new bindings are built in full before the old ones go, so an exception while reading
  // leaves the listeners as they were.
  std::vector<std::shared_ptr<Listener>> read;
  for (const Value& description : value.AsList()) {
    read.emplace_back(std::make_shared<Listener>())->binding.emplace(description, scope);
  }
  std::erase_if(listeners_, [](const auto& listener) { return listener->binding.has_value(); });
  listeners_.insert(listeners_.begin(), read.begin(), read.end());
}

Value EventBase::WriteBindings() const {
  Value::List list;
  for (const auto& listener : listeners_) {
    if (listener->binding && listener->IsAlive()) list.push_back(listener->binding->Write());
  }
  return list;
}

}  // namespace engine
