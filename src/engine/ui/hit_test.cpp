/*
 * Finds which interface objects lie at a pixel, and at which pixel an object can be pressed. The
 * first is a walk over the canvases in drawing order, parents before children, so the last hit is
 * the one on top. The second tries points on the object and asks that walk what is on top there.
 * Listing pressable objects and revealing one build on both.
 */
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

void CollectHits(const Node& node, const Placement& placement, Vec2 pixel, std::vector<Object*>& hits) {
  // A group that lets touches through takes its whole subtree out, whatever the children say.
  if (node.group != nullptr && !node.group->blocksTouches) return;
  if (placement.Contains(pixel)) {
    bool blocks = node.control != nullptr;
    node.ForEachGraphic([&](const Graphic& graphic) { blocks |= graphic.blocksTouches; });
    if (blocks) hits.push_back(const_cast<Object*>(node.object));
  } else if (node.clips) {
    // Outside a clipping node the children are cut away too; under other nodes the walk goes on,
    // since a child may lie beyond its parent's rectangle.
    return;
  }
  node.ForEachChild(placement,
                    [&](const Node& child, const Placement& place) { CollectHits(child, place, pixel, hits); });
}

/// From back to front.
std::vector<Object*> HitsAt(Vec2 pixel) {
  std::vector<Object*> hits;
  for (const Canvas* canvas : CanvasesInOrder()) {
    const Object& root = canvas->object();
    if (GroupEffectOn(&root).blocksTouches) CollectHits(Node(root), PlacementOf(root), pixel, hits);
  }
  return hits;
}

/// Tries a lattice over an object, from its centre outward.
std::optional<Vec2> FindPixel(const Object& object, const std::function<bool(Object*)>& acceptsTop) {
  const Placement placement = PlacementOf(object);
  const Rect screen{{}, ScreenSize()};
  constexpr float kShares[] = {0, -0.25F, 0.25F, -0.45F, 0.45F};
  for (const float y : kShares) {
    for (const float x : kShares) {
      // Up to 25 points are tried, the centre first and the outermost a twentieth of the size
      // inside the edge. An object that shows only between these points yields none.
      const Vec2 pixel = placement.pose.ToOuter(placement.size * Vec2{x, y});
      if (screen.Contains(pixel) && acceptsTop(TopObjectAt(pixel))) return pixel;
    }
  }
  return std::nullopt;
}

Ref<ScrollView> ViewThatScrolls(const Object& object) {
  const Ref<ScrollView> view = object.Parent() ? object.Parent()->GetInParents<ScrollView>() : nullptr;
  // Just the nearest scroll view above is considered, and an object outside its content, such as a
  // part beside it, gets null.
  return view && view->content && object.IsWithin(view->content->object()) ? view : nullptr;
}

/// Whether it lies outside a scroll view that is itself within reach.
bool IsScrolledOut(const Object& object) {
  for (Ref<ScrollView> view = ViewThatScrolls(object); view; view = ViewThatScrolls(view->object())) {
    const Object& window = view->object();
    // The window itself has to be reachable: if it is covered, scrolling would not bring the
    // object within reach.
    if (!PlacementOf(window).Contains(ScreenPointOf(object)) &&
        FindPixel(window, [&](const Object* top) { return top != nullptr && top->IsWithin(window); })) {
      return true;
    }
  }
  return false;
}

bool TakesPresses(const Object& object) {
  const Control* control = Node(object).control;
  // A control decides alone: while it is unusable, pointer handlers on the same object do not make
  // it pressable.
  if (control != nullptr) return control->IsUsable() && dynamic_cast<const ScrollView*>(control) == nullptr;
  return !RunningHandlers<PointerHandler>(object).empty();
}

void CollectPressables(const Node& node, const Placement& placement, std::vector<Pressable>& found) {
  auto& object = const_cast<Object&>(*node.object);
  if (TakesPresses(object)) {
    if (IsScrolledOut(object)) {
      found.push_back({&object, placement.pose.position});
    } else if (const std::optional<Vec2> pixel = PixelThatPresses(object)) {
      found.push_back({&object, *pixel});
    }
  }
  node.ForEachChild(placement,
                    [&](const Node& child, const Placement& place) { CollectPressables(child, place, found); });
}

}  // namespace

Object* TopObjectAt(Vec2 pixel) {
  const std::vector<Object*> hits = HitsAt(pixel);
  return hits.empty() ? nullptr : hits.back();
}

std::vector<Ref<Object>> ObjectsAt(Vec2 pixel, LayerMask layers) {
  std::vector<Ref<Object>> objects;
  for (Object* hit : HitsAt(pixel)) {
    // Inserting at the front reverses the order of the hits, so the first object returned is the
    // topmost.
    if (layers.Has(hit->Layer())) objects.emplace(objects.begin(), hit);
  }
  return objects;
}

bool IsOverInterface(Vec2 pixel, LayerMask layers) { return !ObjectsAt(pixel, layers).empty(); }
bool IsPointerOverInterface(LayerMask layers) { return IsOverInterface(input::PointerPosition(), layers); }

Object* PressTarget(Object* touched) {
  while (touched != nullptr && RunningHandlers<PointerHandler>(*touched).empty()) touched = touched->Parent();
  return touched;
}

std::optional<Vec2> PixelThatPresses(const Object& target) {
  // Compared after climbing from the top object, so a child without a running handler may cover
  // the pixel, but a foreign object may not.
  return FindPixel(target, [&](Object* top) { return PressTarget(top) == &target; });
}

std::vector<Pressable> Pressables() {
  std::vector<Pressable> found;
  for (const Canvas* canvas : CanvasesInOrder()) {
    CollectPressables(Node(canvas->object()), PlacementOf(canvas->object()), found);
  }
  return found;
}

std::optional<Vec2> Reveal(Object& target) {
  for (Ref<ScrollView> view = ViewThatScrolls(target); view; view = ViewThatScrolls(view->object())) {
    // Runs from the innermost view outward. The pixel is looked for after the last of them,
    // because scrolling moves the target.
    view->ScrollTo(&target);
  }
  return PixelThatPresses(target);
}

}  // namespace engine::ui
