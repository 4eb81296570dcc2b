/*
 * Implements the scene tree's node: its pose, its place in the tree, its activity and the searches
 * for components. The local pose is what gets set, and the world pose is a cached result that is
 * recomputed from the parent downwards. The pose setters all end in `SetLocalPose`, which holds
 * the check for finite values. Creation, relinking, activity and destruction are handed to the
 * current `World`.
 */
#include "engine/scene/object.h"

#include "engine/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void TellMoved(const Object& object) {
  if (!object.Listens(Hook::kMoved)) return;
  for (const auto& component : object.Components()) component->OnMoved();
}

}  // namespace

Ref<Object> Object::Create(std::string name, Object* parent) {
  Object& object = World::Current().NewObject(std::move(name), parent);
  World::Current().RefreshActivity({&object});
  return &object;
}

// Defined here because the header only declares `Component`, and destroying the `unique_ptr`s
// needs the complete type.
Object::~Object() = default;

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount) throw std::out_of_range("no layer " + std::to_string(layer));
  // A new layer is reported through `OnMoved` although the pose is the same. Children keep their
  // own layers.
  if (std::exchange(layer_, layer) != layer) TellMoved(*this);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::Current().RefreshActivity({this});
}

void Object::Destroy(float seconds) { World::Current().Destroy(*this, seconds); }

bool Object::IsDoomed() const {
  for (const Object* object = this; object != nullptr; object = object->parent_) {
    if (object->doomed_) return true;
  }
  return false;
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

Object& Object::Root() { return parent_ != nullptr ? parent_->Root() : *this; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // `IsWithin` counts the object itself, so this also refuses making it its own parent. A cycle
  // would leave the upward walks without an end.
  if (parent != nullptr && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
  if (keepWorldPose) local_ = parent != nullptr ? parent->world_.ToInner(world_) : world_;
  // Read before relinking, since the answer depends on the old ancestors. An object taken out from
  // under a doomed one is revived; one that is doomed itself stays so.
  const bool wasDoomed = IsDoomed();
  World::Current().Relink(*this, parent);
  World::Current().RefreshActivity({this});
  if (wasDoomed && !IsDoomed()) World::Current().Revive(*this);
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = World::Current().SiblingsOf(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = World::Current().SiblingsOf(*this);
  std::erase(siblings, this);
  // The object is already out of the list, so the upper limit is the last place: of three siblings
  // two remain, and index 9 becomes 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<Object> Object::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children_, childName, &Object::name);
  return found == children_.end() ? nullptr : *found;
}

Ref<Object> Object::Descendant(std::string_view descendantName) const {
  for (Object* child : children_) {
    if (child->name == descendantName) return child;
    // Searches a child's whole subtree before the next child, so a deep match under the first
    // child comes before a direct second child.
    if (Ref<Object> below = child->Descendant(descendantName)) return below;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ != nullptr ? parent_->Path() + "/" + name : name; }

void Object::SetLocalPose(const Pose& pose) {
  // A pose containing NaN never equals the stored one, so it still reaches the check below, which
  // logs it and keeps the old pose.
  if (pose == local_) return;
  if (!pose.position.IsFinite() || !std::isfinite(pose.angle) || !pose.scale.IsFinite()) {
    LogError("refused a pose that is not finite for \"" + Path() + "\"");
    return;
  }
  local_ = pose;
  RefreshWorldPose();
}

void Object::SetPosition(Vec2 position) {
  // Comparing in world space first means that setting the same position again cannot shift the
  // local one through rounding.
  if (position != world_.position) SetLocalPosition(parent_ != nullptr ? parent_->ToLocal(position) : position);
}

void Object::SetAngle(float degrees) {
  if (degrees == world_.angle) return;
  SetLocalAngle(parent_ != nullptr ? parent_->world_.ToInner(Pose{{}, degrees}).angle : degrees);
}

void Object::SetPositionAndAngle(Vec2 position, float degrees) {
  const Pose wanted{position, degrees};
  const Pose local = parent_ != nullptr ? parent_->world_.ToInner(wanted) : wanted;
  // One call for both values, so the subtree is refreshed once and `OnMoved` sees them together.
  // The converted scale is dropped in favour of the object's own.
  SetLocalPose({local.position, local.angle, local_.scale});
}

void Object::RefreshWorldPose() {
  // Must precede the children, which read it as their parent's pose. `OnMoved` runs before they
  // are updated, so a child's world pose read there is still the old one.
  world_ = parent_ != nullptr ? parent_->world_.ToOuter(local_) : local_;
  TellMoved(*this);
  for (Object* child : children_) child->RefreshWorldPose();
}

Component& Object::Add(const std::type_info& type) {
  const ClassInfo* info = Classes().Find(type);
  if (info == nullptr || info->create == nullptr) throw std::logic_error(TypeName(type) + " is not a registered class");
  Component& component = World::Current().NewComponent(*this, *info, true);
  World::Current().Refresh(component);
  return component;
}

// The result is a `T*` stored as `void*`, which may differ from the component's address when `T`
// is an interface. Callers must cast it back to the same `T` that `cast` was made for.
void* Object::First(detail::Caster cast) const {
  for (const auto& component : components_) {
    if (void* match = component->IsRemoved() ? nullptr : cast(component.get())) return match;
  }
  return nullptr;
}

void* Object::FirstAbove(detail::Caster cast) const {
  void* match = First(cast);
  return match != nullptr || parent_ == nullptr ? match : parent_->FirstAbove(cast);
}

void* Object::FirstBelow(detail::Caster cast, Search search) const {
  if (void* match = First(cast)) return match;
  for (const Object* child : children_) {
    // Tests the child's own switch, not `active_`, so a search that starts on an inactive object
    // still looks at it and at the children switched on below. A child switched off hides its
    // whole subtree unless `kAll` is given.
    if (void* match = child->activeSelf_ || search == Search::kAll ? child->FirstBelow(cast, search) : nullptr) {
      return match;
    }
  }
  return nullptr;
}

void Object::Collect(detail::Caster cast, std::vector<void*>& found) const {
  for (const auto& component : components_) {
    if (void* match = component->IsRemoved() ? nullptr : cast(component.get())) found.push_back(match);
  }
}

void Object::CollectBelow(detail::Caster cast, Search search, std::vector<void*>& found) const {
  Collect(cast, found);
  for (const Object* child : children_) {
    if (child->activeSelf_ || search == Search::kAll) child->CollectBelow(cast, search, found);
  }
}

}  // namespace engine
