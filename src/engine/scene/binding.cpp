/*
 * Turns a call described in content into a target, an operation and perhaps arguments, to be
 * carried out later. The constructor resolves the target, then `FindOperation` narrows it to the
 * component that offers the operation, or to the object itself. Only then is the arity known
 * against which arguments are checked. `operation_` stays null for the object's own two
 * operations, which `Call` carries out directly.
 */
#include "engine/scene/binding.h"

#include <fmt/core.h>

#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::string_view kSetActive = "SetActive";
constexpr std::string_view kDestroy = "Destroy";

}  // namespace

Binding::Binding(const Value& description, const Scope& scope) {
  description.AllowOnly({"target", "call", "args"});
  const Value* target = description.Find("target");
  target_ = target != nullptr ? scope.Resolve(*target) : scope.self;
  if (!target_) description.Fail("a call needs a target");
  FindOperation(description.At("call"));

  if (const Value* given = description.Find("args")) {
    const Value::List& list = given->AsList();
    if (list.size() != Arity()) given->Fail(fmt::format("{} takes {} arguments", name_, Arity()));
    // The result is dropped; asking for it here brings out a wrong type now rather than at the
    // call.
    if (operation_ == nullptr && name_ == kSetActive) list.front().AsBool();
    arguments_ = operation_ != nullptr ? operation_->Prepare(list, scope) : list;
  } else if (Arity() == 0) {
    // An empty list, unlike none, marks the arguments as settled, so those of the event are
    // ignored.
    arguments_.emplace();
  }
}

void Binding::FindOperation(const Value& call) {
  const std::string& text = call.AsText();
  const size_t dot = text.rfind('.');
  // "Door.Open" gives the class "Door" and the name "Open". Without a dot, `npos + 1` wraps to 0
  // and the whole text is the name.
  name_ = text.substr(dot + 1);
  const ClassInfo* type = nullptr;
  if (dot != std::string::npos) {
    type = Classes().Find(std::string_view(text).substr(0, dot));
    if (type == nullptr) call.Fail(fmt::format("unknown class \"{}\"", text.substr(0, dot)));
  }

  const Ref<Component> named = target_.As<Component>();
  const Ref<Object> object = named ? Ref(&named->object()) : target_.As<Object>();
  for (const auto& component : object->Components()) {
    if ((named && named != component.get()) || (type != nullptr && type->cast(component.get()) == nullptr)) continue;
    const OperationInfo* operation = component->classInfo().FindOperation(name_);
    if (operation == nullptr) continue;
    if (operation_ != nullptr) call.Fail(fmt::format("several components of \"{}\" offer {}", object->Path(), name_));
    operation_ = operation;
    target_ = component.get();
    // With a class given the first match wins. Without one the search goes on, to catch a second
    // component that offers the same name.
    if (type != nullptr) return;
  }
  if (operation_ != nullptr) return;
  // Reached only when no component matched, so a component's own operation called "Destroy" comes
  // before the object's.
  if (type != nullptr || (name_ != kSetActive && name_ != kDestroy)) {
    call.Fail(fmt::format("\"{}\" offers no operation {}", object->Path(), text));
  }
  target_ = object;
}

size_t Binding::Arity() const {
  if (operation_ != nullptr) return operation_->Arity();
  return name_ == kSetActive ? 1 : 0;
}

void Binding::Call(const Value::List& eventArguments) const {
  if (!target_) return;
  const Value::List& arguments = arguments_ ? *arguments_ : eventArguments;
  Component* component = target_.As<Component>();
  Guarded(component, [&] {
    // The event's arguments are first counted here. Too few fail, while surplus ones are passed
    // on.
    if (arguments.size() < Arity()) throw DataError(fmt::format("the call of {} needs \"args\"", name_));
    if (operation_ != nullptr) {
      operation_->Call(*component, arguments);
    } else if (name_ == kSetActive) {
      target_.As<Object>()->SetActive(arguments.front().AsBool());
    } else {
      target_.As<Object>()->Destroy();
    }
  });
}

Value Binding::Write() const {
  // The class is left out: `target_` is by now the very component, and reading it back searches no
  // other.
  Value description = Value::Map{{"target", target_->Id()}, {"call", name_}};
  if (arguments_) description.Set("args", *arguments_);
  return description;
}

}  // namespace engine
