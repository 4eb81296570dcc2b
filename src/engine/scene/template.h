#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/value.h"

namespace engine {

/// A recipe for an object tree, from content/templates; none by default.
class Template {
 public:
  Template() = default;
  /// Throws `DataError` when there is no such template.
  static Template Named(const Value& name);

  /// "plovik/sword"
  const std::string& Name() const { return name_; }
  /// The name that its root object gets.
  std::string ObjectName() const;
  /// Its tree as content describes it, with everything that it extends and nests filled in.
  const Value& Tree() const;
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Template&) const = default;

 private:
  std::string name_;
};

/// Creates the template's tree with its root at that world position and angle, in the template's own scale.
/// Its components wake and are enabled before this returns. An empty template gives none.
Ref<Object> Instantiate(const Template& source, Vec2 position, float angle = 0, Object* parent = nullptr);
/// The same, with the template's own pose taken as local to `parent`, which may be none.
Ref<Object> InstantiateUnder(const Template& source, Object* parent);
/// The same, but the root is left inactive: nothing wakes until `SetActive(true)`.
Ref<Object> InstantiateInactive(const Template& source, Object* parent = nullptr);
/// Creates a tree described in place, in the form of a template file.
Ref<Object> InstantiateTree(const Value& tree, Object* parent = nullptr);

/// Copies a live tree: its described fields, with references into the tree pointing into the copy.
Ref<Object> Clone(const Object& original, Vec2 position, float angle, Object* parent = nullptr);

}  // namespace engine
