#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

/// The callbacks of `Component` that are only delivered to classes that override them.
enum class Hook : uint32_t {
  kFrame = 1U << 0,
  kLateFrame = 1U << 1,
  kStep = 1U << 2,
  kMoved = 1U << 3,
  kContactBegin = 1U << 4,
  kContactStay = 1U << 5,
  kContactEnd = 1U << 6,
  kTriggerBegin = 1U << 7,
  kTriggerStay = 1U << 8,
  kTriggerEnd = 1U << 9,
  kParticleHit = 1U << 10,
  kPointerDown = 1U << 11,
};

namespace detail {
/// Gives a component as a `T`, or none. Lets the searches live outside the header.
using Caster = void* (*)(Component*);
template <class T>
void* CastTo(Component* component) {
  return dynamic_cast<T*>(component);
}
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<void*>& found) {
  std::vector<Ref<T>> refs;
  refs.reserve(found.size());
  for (void* each : found) refs.emplace_back(static_cast<T*>(each));
  return refs;
}
}  // namespace detail

/// Whether a search also looks at inactive objects.
enum class Search { kActive, kAll };

/// A node of the scene tree: a name, a pose, children and components.
class Object final : public Entity {
 public:
  /// An empty, active object, at the scene's root unless it is given a parent.
  static Ref<Object> Create(std::string name, Object* parent = nullptr);
  ~Object() override;

  std::string name;
  std::string tag;

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // --- Activity ---

  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// True when it and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  /// Wakes and enables, or disables, the components below at once. Deactivating stops their routines.
  void SetActive(bool active);

  /// Destroys it, with all below it, at the end of the frame in which `seconds` of game time have passed. The earliest
  /// request wins. From then on it gets no callbacks and is left out of scene searches and physics queries.
  void Destroy(float seconds = 0);
  /// True once it or an ancestor is due for destruction at this frame's end.
  bool IsDoomed() const;
  /// Moves it to the root and keeps it, with its children and routines, when another scene loads.
  void KeepAcrossScenes();

  // --- Tree ---

  Ref<Object> Parent() const { return parent_; }
  /// The topmost ancestor, or itself.
  Object& Root();
  /// The live list: copy it before changing the tree while walking it.
  const std::vector<Object*>& Children() const { return children_; }
  /// Makes it the last child of `parent`, or a root with none. Either its world pose or its local pose stays.
  void SetParent(Object* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  /// The direct child of that name.
  Ref<Object> Child(std::string_view childName) const;
  /// The first object of that name below this one, in tree order.
  Ref<Object> Descendant(std::string_view descendantName) const;
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  /// "Root/child/this", for messages.
  std::string Path() const;

  // --- Pose. Setting it teleports the rigid bodies on and below; values that are not finite are refused. ---

  const Pose& LocalPose() const { return local_; }
  void SetLocalPose(const Pose& pose);
  Vec2 LocalPosition() const { return local_.position; }
  void SetLocalPosition(Vec2 position) { SetLocalPose({position, local_.angle, local_.scale}); }
  float LocalAngle() const { return local_.angle; }
  void SetLocalAngle(float degrees) { SetLocalPose({local_.position, degrees, local_.scale}); }
  Vec2 LocalScale() const { return local_.scale; }
  void SetLocalScale(Vec2 scale) { SetLocalPose({local_.position, local_.angle, scale}); }

  const Pose& WorldPose() const { return world_; }
  Vec2 Position() const { return world_.position; }
  void SetPosition(Vec2 position);
  float Angle() const { return world_.angle; }
  void SetAngle(float degrees);
  void SetPositionAndAngle(Vec2 position, float degrees);
  Vec2 WorldScale() const { return world_.scale; }
  void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(float degrees) { SetLocalAngle(local_.angle + degrees); }

  /// The unit vectors at its world angle; mirroring does not change them.
  Vec2 Right() const { return Vec2::FromAngle(world_.angle); }
  Vec2 Up() const { return Right().Perpendicular(); }
  /// Where its own +x points on screen: `Right`, reversed when it is mirrored along x.
  Vec2 Facing() const { return Right() * Sign(world_.scale.x); }
  Vec2 ToWorld(Vec2 localPoint) const { return world_.ToOuter(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return world_.ToInner(worldPoint); }

  // --- Components. `T` is a class, a base class or an interface. Removed components are not found. ---

  /// Adds a component of a registered class. It wakes and is enabled at once when the object is active.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(typeid(T)));
  }
  Component& Add(const std::type_info& type);

  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(First(&detail::CastTo<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<void*> found;
    Collect(&detail::CastTo<T>, found);
    return detail::ToRefs<T>(found);
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(FirstAbove(&detail::CastTo<T>));
  }
  /// On this object or below it, in tree order.
  template <class T>
  Ref<T> GetInTree(Search search = Search::kActive) const {
    return static_cast<T*>(FirstBelow(&detail::CastTo<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::kActive) const {
    std::vector<void*> found;
    CollectBelow(&detail::CastTo<T>, search, found);
    return detail::ToRefs<T>(found);
  }

  /// Every component in the order added, removed ones included until the frame ends.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// False when no component here overrides that callback, so that the work of preparing it can be saved.
  bool Listens(Hook hook) const { return (hooks_ & static_cast<uint32_t>(hook)) != 0; }

 private:
  friend class World;
  Object() = default;

  void* First(detail::Caster cast) const;
  void* FirstAbove(detail::Caster cast) const;
  void* FirstBelow(detail::Caster cast, Search search) const;
  void Collect(detail::Caster cast, std::vector<void*>& found) const;
  void CollectBelow(detail::Caster cast, Search search, std::vector<void*>& found) const;
  void RefreshWorldPose();

  Pose local_;
  Pose world_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t hooks_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
};

}  // namespace engine
