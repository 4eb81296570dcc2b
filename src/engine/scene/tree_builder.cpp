/*
 * Builds object trees from a parsed value or from a living object, leaving their fields for later.
 * Both `Fill` versions create objects and components and queue each component in `unread_` with
 * the source of its fields. `Finish` works through that queue once every possible target of a
 * reference exists, then passes the trees to the world to be woken. Up to that point `tops_` holds
 * the trees, so an exception lets the destructor take them down whole.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
T EntryOr(const Value& map, std::string_view key, T fallback) {
  const Value* entry = map.Find(key);
  return entry != nullptr ? FromValue<T>(*entry) : fallback;
}

// The part of a key from '#' on is cut off, so "Door" and "Door#2" both name the class "Door", and
// one object can list several components of a class under different keys. Without a '#', `find`
// gives `npos` and the whole key is the name.
const ClassInfo& CreatableClass(std::string_view key, const Value& fields) {
  const std::string_view name = key.substr(0, key.find('#'));
  const ClassInfo* type = Classes().Find(name);
  if (type == nullptr) fields.Fail(fmt::format("unknown class \"{}\"", name));
  if (type->create == nullptr) fields.Fail(fmt::format("{} is abstract", name));
  return *type;
}

}  // namespace

TreeBuilder::~TreeBuilder() {
  for (Object* top : tops_) World::Current().DestroyNow(*top);
}

Object& TreeBuilder::Build(const Value& tree, Object* parent) {
  // Noted in `tops_` before it is filled, so that a throw from `Fill` still leaves it for the
  // destructor.
  Object& top = *tops_.emplace_back(&World::Current().NewObject("", parent));
  Fill(top, tree);
  return top;
}

Object& TreeBuilder::Copy(const Object& original, Object* parent) {
  // At the root first, in case the parent lies within the original.
  Object& top = *tops_.emplace_back(&World::Current().NewObject("", nullptr));
  // Were the copy already hanging inside the original, this walk would meet it among the children
  // and copy it into itself.
  Fill(top, original);
  World::Current().Relink(top, parent);
  return top;
}

void TreeBuilder::Fill(Object& object, const Value& tree) {
  World& world = World::Current();
  object.name = EntryOr<std::string>(tree, "name", "object");
  object.tag = EntryOr<std::string>(tree, "tag", "");
  // The fallback is the layer the caller set before descending: below a parent on layer 5, a child
  // without a "layer" entry gets 5 and passes it on to its own children.
  const int layer = EntryOr(tree, "layer", object.Layer());
  if (layer < 0 || layer >= LayerMask::kLayerCount) tree.At("layer").Fail("layers run from 0 to 31");
  object.SetLayer(layer);
  World::SetActiveSelf(object, EntryOr(tree, "active", true));
  object.SetLocalPose(
      {EntryOr(tree, "position", Vec2{}), EntryOr(tree, "angle", 0.0F), EntryOr(tree, "scale", Vec2{1, 1})});

  if (const Value* components = tree.Find("components")) {
    for (const auto& [key, fields] : components->AsMap()) {
      Component& component = world.NewComponent(object, CreatableClass(key, fields), EntryOr(fields, "enabled", true));
      unread_.push_back({&component, &fields, nullptr});
    }
  }
  if (const Value* children = tree.Find("children")) {
    for (const Value& childTree : children->AsList()) {
      Object& child = world.NewObject("", &object);
      child.SetLayer(layer);
      Fill(child, childTree);
    }
  }
}

void TreeBuilder::Fill(Object& copy, const Object& original) {
  World& world = World::Current();
  copies_[original.Id()] = copy.Id();
  copy.name = original.name;
  copy.tag = original.tag;
  copy.SetLayer(original.Layer());
  copy.SetLocalPose(original.LocalPose());
  World::SetActiveSelf(copy, original.IsActiveSelf());

  for (const auto& source : original.Components()) {
    if (source->IsRemoved()) continue;
    Component& component = world.NewComponent(copy, source->classInfo(), source->IsEnabled());
    copies_[source->Id()] = component.Id();
    unread_.push_back({&component, nullptr, source.get()});
  }
  for (const Object* child : original.Children()) {
    // The copy of a child that is on its way out would stay for ever.
    if (!child->IsDoomed() || original.IsDoomed()) Fill(world.NewObject("", &copy), *child);
  }
}

void TreeBuilder::Finish() {
  for (const auto& [component, fields, original] : unread_) {
    const ClassInfo& type = component->classInfo();
    if (original == nullptr) {
      type.ReadFields(component, *fields, {&component->object(), &tops_});
      type.CheckNeededEntries(component, *fields);
      if (type.check != nullptr) type.check(*component, *fields);
    } else {
      // The original's fields are read here and not in `Copy`, so the copy gets them as they stand
      // now; `copies_` pairs the ids of originals with those of their copies.
      type.ReadFields(component, type.WriteFields(original), {&component->object(), &tops_, &copies_});
      component->OnCloned(*original);
    }
  }
  // `tops_` is emptied before any callback runs, so the destructor no longer touches trees that
  // have been handed over.
  World::Current().RefreshActivity(std::exchange(tops_, {}));
}

}  // namespace engine
