/*
 * Works out where interface objects lie on the screen. A `Node` gathers an object's parts that
 * matter here, and a `Placement` pairs the pose of its centre with a size in its own units.
 * `PlacementOf` climbs to a canvas or root and composes placements on the way back down, while
 * `ForEachChild` goes one level down from a known placement. Both use `PlaceChildren` for layouts,
 * so they agree on where a child lies.
 */
#include "engine/ui/tree.h"

#include <unordered_map>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/per_run.h"
#include "engine/physics/interpolation.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr Vec2 kMiddle{0.5F, 0.5F};
constexpr Vec2 kUnframedSize{100, 100};

enum class Role { kNone, kFrame, kLayout, kCanvas, kGroup, kClip, kScrollView, kControl, kGraphic };

// The order matters where classes derive from each other: a scroll view is a control too, so it
// must be tested before `Control`.
Role FindRole(const Component* component) {
  if (dynamic_cast<const Frame*>(component) != nullptr) return Role::kFrame;
  if (dynamic_cast<const Layout*>(component) != nullptr) return Role::kLayout;
  if (dynamic_cast<const Canvas*>(component) != nullptr) return Role::kCanvas;
  if (dynamic_cast<const Group*>(component) != nullptr) return Role::kGroup;
  if (dynamic_cast<const Clip*>(component) != nullptr) return Role::kClip;
  if (dynamic_cast<const ScrollView*>(component) != nullptr) return Role::kScrollView;
  if (dynamic_cast<const Control*>(component) != nullptr) return Role::kControl;
  if (dynamic_cast<const Graphic*>(component) != nullptr) return Role::kGraphic;
  return Role::kNone;
}

/// Remembered by class, since casts would be most of the cost of a walk.
Role RoleOf(const Component& component) {
  // Removal belongs to the one component, so it is checked before the answer kept for its class.
  if (component.IsRemoved()) return Role::kNone;
  auto& roles = PerRun<std::unordered_map<const ClassInfo*, Role>>();
  const auto [entry, isNew] = roles.try_emplace(&component.classInfo());
  if (isNew) entry->second = FindRole(&component);
  return entry->second;
}

bool IsShown(const Object& object) { return object.IsActiveSelf() && !object.IsDoomed(); }

// Declared ahead because it and `SlotsOf` call each other, down through nested layouts that fit
// their children.
Vec2 WantedSize(const Node& node, Vec2 room);

std::vector<Node> ShownChildren(const Node& node) {
  std::vector<Node> children;
  children.reserve(node.object->Children().size());
  for (const Object* child : node.object->Children()) {
    if (IsShown(*child)) children.emplace_back(*child);
  }
  return children;
}

// Slots keep the children's order, on which `PlaceChildren` relies to pair them again.
std::vector<Layout::Slot> SlotsOf(const std::vector<Node>& children) {
  std::vector<Layout::Slot> slots;
  slots.reserve(children.size());
  for (const Node& child : children) {
    const Frame* frame = child.frame;
    slots.push_back({WantedSize(child, frame ? frame->size : kUnframedSize), frame ? frame->grow : 0, {}});
  }
  return slots;
}

Vec2 WantedSize(const Node& node, Vec2 room) {
  // Without an enabled layout that fits, the object takes the room it is offered.
  if (node.layout == nullptr || !node.layout->fit) return room;
  return node.layout->Measure(SlotsOf(ShownChildren(node)), room);
}

// Turns and scales the rectangle about its pivot, though a placement holds its centre. With a
// width of 100, a pivot at the left edge and a scale of 2, the centre lands 100 right of the pivot
// instead of 50, so the left edge stays put.
Placement PlaceIn(const Placement& parent, const Node& node, const Rect& rect, Vec2 offset) {
  const Vec2 pivot = node.frame != nullptr ? node.frame->pivot.value_or(kMiddle) : kMiddle;
  const Vec2 pivotToCenter = (kMiddle - pivot) * rect.Size();
  Pose local = node.object->LocalPose();
  // This is the pivot's place for now; the next line needs it there to carry the centre round it.
  local.position = rect.Center() - pivotToCenter + offset;
  local.position = local.ToOuter(pivotToCenter);
  return {parent.pose.ToOuter(local), rect.Size()};
}

Placement PlaceAnchored(const Placement& parent, const Node& node) {
  return PlaceIn(parent, node, AnchoredRect(node, parent.size), node.object->LocalPosition());
}

void PlaceChildren(const Node& node, const Placement& placement,
                   const std::function<void(const Node&, const Placement&)>& visit) {
  const std::vector<Node> children = ShownChildren(node);
  std::vector<Layout::Slot> slots;
  if (node.layout != nullptr) {
    slots = SlotsOf(children);
    node.layout->Arrange(slots, placement.size);
  }
  auto slot = slots.begin();
  for (const Node& child : children) {
    visit(child,
          node.layout != nullptr ? PlaceIn(placement, child, (slot++)->place, {}) : PlaceAnchored(placement, child));
  }
}

Placement ScreenPlacement(Vec2 view = kReferenceSize) {
  const float scale = PixelsPerReferenceUnit(view);
  // The size is in reference units: at a scale of 2, a screen 1920 pixels wide is 960 units wide.
  return {{ScreenSize() / 2, 0, {scale, scale}}, ScreenSize() / scale};
}

// Needs a node with a canvas.
Placement WorldPlacement(const Node& node) {
  Pose pose = DrawnPose(*node.object);
  // An upright canvas drops its object's angle and mirroring but keeps its position and size.
  if (node.canvas->upright) pose = {pose.position, 0, {std::abs(pose.scale.x), std::abs(pose.scale.y)}};
  pose.scale /= kSvgUnitsPerUnit;
  const Vec2 origin = WorldToScreen({});
  // Projecting the origin and a point one unit to the right yields the camera's shift, angle and
  // zoom together, taken as the same along both axes.
  const Vec2 unit = WorldToScreen(kRight) - origin;
  const Pose projection{origin, unit.Angle(), {unit.Length(), unit.Length()}};
  return {projection.ToOuter(pose), WantedSize(node, node.frame != nullptr ? node.frame->size : kUnframedSize)};
}

}  // namespace

// Gives the rectangle in the parent's space, whose origin is the parent's centre, before the
// object's own position, angle and scale apply.
Rect AnchoredRect(const Node& node, Vec2 parentSize) {
  if (node.frame == nullptr) return Rect::Around({}, WantedSize(node, parentSize));
  const Frame& frame = *node.frame;
  // In a parent 400 wide, anchors 0 and 1 give -200 and 200; margins of 20 then leave -180 to 180.
  Rect rect{(frame.anchor.min - kMiddle) * parentSize, (frame.anchor.max - kMiddle) * parentSize};
  const Rect stretched{rect.min + Vec2{frame.margins.left, frame.margins.bottom},
                       rect.max - Vec2{frame.margins.right, frame.margins.top}};
  const auto stretches = [&](float Vec2::*axis) { return frame.anchor.min.*axis != frame.anchor.max.*axis; };
  const Vec2 size = WantedSize(node, {stretches(&Vec2::x) ? stretched.Size().x : frame.size.x,
                                      stretches(&Vec2::y) ? stretched.Size().y : frame.size.y});
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    if (stretches(axis)) {
      rect.min.*axis = stretched.min.*axis;
      // Margins wider than the parent leave a width of zero rather than a negative one.
      rect.max.*axis = std::max(stretched.min.*axis, stretched.max.*axis);
      continue;
    }
    const float anchor = frame.anchor.min.*axis;
    // Without a pivot, an object anchored to an edge lies inside it. At anchor 1 in a parent 400
    // wide, a width of 100 runs from 100 to 200; at any anchor between the edges it is centred on
    // the anchor.
    const float onAnchor = frame.pivot ? *frame.pivot.*axis : anchor == 0 || anchor == 1 ? anchor : 0.5F;
    rect.min.*axis -= size.*axis * onAnchor;
    rect.max.*axis = rect.min.*axis + size.*axis;
  }
  return rect;
}

// Applies a group's alpha and a control's look to one node, and gives nothing when the result
// would be invisible or flat. The look's scale is added here and is not part of `PlacementOf`.
std::optional<Drawing> DrawingOf(const Node& node, Placement placement, Color tint) {
  if (node.group != nullptr) tint.a *= Clamp01(node.group->alpha);
  if (node.control != nullptr) {
    const Control::Look look = node.control->CurrentLook();
    tint = tint * look.tint;
    placement.pose.scale *= look.scale;
  }
  if (tint.a <= 0 || placement.pose.scale.x * placement.pose.scale.y == 0) return std::nullopt;
  return Drawing{placement, tint};
}

// Rectangles that do not meet give a max below their min: 0 to 10 and 20 to 30 give 20 to 10.
Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Node::Node(const Object& target) : object(&target) {
  for (const auto& owned : target.Components()) {
    const Component* component = owned.get();
    const Role role = RoleOf(*component);
    // A disabled canvas hides its tree, and a disabled scroll view still clips.
    if (role == Role::kCanvas) canvas = static_cast<const Canvas*>(component);
    if (role == Role::kFrame) frame = static_cast<const Frame*>(component);
    if (role == Role::kScrollView) clips = true;
    // What is read above counts even when disabled, a frame included; what follows needs an
    // enabled component. Where several share a role, the last one wins.
    if (!component->IsEnabled()) continue;
    if (role == Role::kLayout) layout = static_cast<const Layout*>(component);
    if (role == Role::kGroup) group = static_cast<const Group*>(component);
    if (role == Role::kControl || role == Role::kScrollView) control = static_cast<const Control*>(component);
    if (role == Role::kClip) clips = true;
  }
}

void Node::ForEachGraphic(const std::function<void(const Graphic&)>& visit) const {
  for (const auto& component : object->Components()) {
    if (component->IsEnabled() && RoleOf(*component) == Role::kGraphic) visit(static_cast<const Graphic&>(*component));
  }
}

void Node::ForEachChild(const Placement& placement,
                        const std::function<void(const Node&, const Placement&)>& visit) const {
  PlaceChildren(*this, placement, [&](const Node& child, const Placement& childPlacement) {
    // A child with a canvas is left out of the visit, though it still takes up its slot in a
    // layout.
    if (child.canvas == nullptr) visit(child, childPlacement);
  });
}

// Starts at the object itself and goes up to the root. Alphas multiply, so two groups at 0.5 leave
// a quarter of the opacity, and one group with a flag off turns it off for everything below.
GroupEffect GroupEffectOn(const Object* object) {
  GroupEffect effect;
  for (; object != nullptr; object = object->Parent()) {
    const Group* group = Node(*object).group;
    if (group == nullptr) continue;
    effect.alpha *= group->alpha;
    effect.blocksTouches &= group->blocksTouches;
    effect.interactable &= group->interactable;
  }
  return effect;
}

// Recomputes the chain of parents at each call and keeps nothing, so the answer is current but
// costs more the deeper the object lies.
Placement PlacementOf(const Object& object) {
  const Node node(object);
  const Object* parent = object.Parent();
  if (node.canvas != nullptr && node.canvas->world) return WorldPlacement(node);
  // A canvas below another one, unless it is in the world, is placed like any other child.
  if (node.canvas != nullptr && (parent == nullptr || !parent->GetInParents<Canvas>())) {
    return ScreenPlacement(node.canvas->view);
  }
  if (parent == nullptr) return PlaceAnchored(ScreenPlacement(), node);

  const Node parentNode(*parent);
  const Placement parentPlacement = PlacementOf(*parent);
  // A hidden object gets no slot from the layout and would not be found below, so its anchors
  // place it.
  if (parentNode.layout == nullptr || !IsShown(object)) return PlaceAnchored(parentPlacement, node);
  Placement found;
  // A slot depends on the siblings, so the whole layout is arranged to find one child.
  PlaceChildren(parentNode, parentPlacement, [&](const Node& child, const Placement& placement) {
    if (child.object == &object) found = placement;
  });
  return found;
}

}  // namespace engine::ui
