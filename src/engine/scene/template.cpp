/*
 * Creates object trees from named templates, from descriptions in place and from live objects.
 * Each way follows the same order: `TreeBuilder` builds the tree, its root is adjusted, and
 * `Finish` wakes it. Expanded template trees are cached for the run, so only the first use of a
 * name pays for the expansion.
 */
#include "engine/scene/template.h"

#include "engine/per_run.h"
#include "engine/scene/content.h"
#include "engine/scene/expansion.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Every template known to exist; its tree is null until first needed.
struct Trees : std::unordered_map<std::string, Value> {};

/// Builds `tree`, lets `place` adjust its root, and wakes it.
template <class Place>
Ref<Object> Create(const Value& tree, Object* parent, Place place) {
  TreeBuilder builder;
  Object& root = builder.Build(tree, parent);
  // Must come before `Finish`, so that components wake with the root already in its final pose, or
  // do not wake at all when `InstantiateInactive` has switched it off.
  place(root);
  builder.Finish();
  return &root;
}

}  // namespace

Template Template::Named(const Value& name) {
  if (!PerRun<Trees>().contains(name.AsText())) {
    ContentFile("templates", name, ".json");
    // Reached only if `ContentFile` did not throw, so a missing template is never recorded as
    // known.
    PerRun<Trees>().try_emplace(name.AsText());
  }
  Template named;
  named.name_ = name.AsText();
  return named;
}

const Value& Template::Tree() const {
  // References into an `unordered_map` survive insertions, so this one stays valid even as other
  // templates are added.
  Value& tree = PerRun<Trees>()[name_];
  if (tree.IsNull()) tree = ExpandTemplate(name_);
  return tree;
}

std::string Template::ObjectName() const { return Tree().At("name").AsText(); }

Ref<Object> Instantiate(const Template& source, Vec2 position, float angle, Object* parent) {
  if (!source) return nullptr;
  return Create(source.Tree(), parent, [&](Object& root) { root.SetPositionAndAngle(position, angle); });
}

Ref<Object> InstantiateUnder(const Template& source, Object* parent) {
  if (!source) return nullptr;
  return Create(source.Tree(), parent, [](Object&) {});
}

Ref<Object> InstantiateInactive(const Template& source, Object* parent) {
  if (!source) return nullptr;
  return Create(source.Tree(), parent, [](Object& root) { World::SetActiveSelf(root, false); });
}

Ref<Object> InstantiateTree(const Value& tree, Object* parent) {
  return Create(ExpandObject(tree), parent, [](Object&) {});
}

Ref<Object> Clone(const Object& original, Vec2 position, float angle, Object* parent) {
  TreeBuilder builder;
  Object& copy = builder.Copy(original, parent);
  // The pose is set before `Finish` here too, as `Create` does for described trees.
  copy.SetPositionAndAngle(position, angle);
  builder.Finish();
  return &copy;
}

}  // namespace engine
