#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/value.h"

namespace engine {

/// Creates object trees in three passes: objects and components, then fields (so that references can point anywhere
/// among them), then waking. What is not finished is taken down again. Internal to the engine.
class TreeBuilder {
 public:
  TreeBuilder() = default;
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  /// `tree` is expanded, and outlives `Finish`. Throws `DataError`.
  Object& Build(const Value& tree, Object* parent);
  Object& Copy(const Object& original, Object* parent);
  /// Throws `DataError`.
  void Finish();

 private:
  struct Unread {
    Component* component;
    const Value* fields;
    const Component* original;
  };

  void Fill(Object& object, const Value& tree);
  void Fill(Object& copy, const Object& original);

  std::vector<Object*> tops_;
  std::vector<Unread> unread_;
  std::unordered_map<int, int> copies_;
};

}  // namespace engine
