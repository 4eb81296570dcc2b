#pragma once

#include <optional>

#include "engine/scene/codec.h"

namespace engine {

class OperationInfo;

/// A call written in content: {"target": REFERENCE, "call": "Class.Operation", "args": [...]}.
class Binding {
 public:
  /// Finds the target and the operation and checks the arguments. Throws `DataError`.
  Binding(const Value& description, const Scope& scope);

  bool IsAlive() const { return target_ != nullptr; }
  /// True when it has no arguments of its own but its operation needs some.
  bool TakesEventArguments() const { return !arguments_; }
  /// Does nothing when the target is gone. Failures are logged.
  void Call(const Value::List& eventArguments = {}) const;
  Value Write() const;

 private:
  void FindOperation(const Value& call);
  size_t Arity() const;

  Ref<Entity> target_;
  std::string name_;
  /// None for an object's own operations.
  const OperationInfo* operation_ = nullptr;
  std::optional<Value::List> arguments_;
};

}  // namespace engine
