#include "engine/graphics/painter.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// How far, as a share of its size, a cell's badges may stick out of it and still be drawn at the edge of a list.
constexpr float kOverhang = 0.25F;

bool IsNearView(const Placement& placement, const Rect& view) {
  return Placement{placement.pose, placement.size * (1 + 2 * kOverhang)}.ScreenRect().Overlaps(view);
}

/// `view` holds the pixels that can still be drawn on.
void DrawNode(Painter& painter, const Node& node, Placement placement, Color tint, Rect view) {
  if (node.group != nullptr) tint.a *= Clamp01(node.group->alpha);
  if (node.control != nullptr) {
    const Control::Look look = node.control->CurrentLook();
    tint = tint * look.tint;
    placement.pose.scale *= look.scale;
  }
  if (tint.a <= 0 || placement.pose.scale.x * placement.pose.scale.y == 0) return;

  node.ForEachGraphic([&](const Graphic& graphic) {
    if (graphic.color.a <= 0) return;
    const Painter::Scope scope(painter);
    painter.Transform(placement.pose);
    graphic.Paint(painter, placement, tint);
  });

  const Painter::Scope scope(painter);
  if (node.clips) {
    view = Intersection(view, placement.ScreenRect());
    painter.Clip(placement.ScreenRect());
  }
  node.ForEachChild(placement, [&](const Node& child, const Placement& place) {
    if (node.layout == nullptr || IsNearView(place, view)) DrawNode(painter, child, place, tint, view);
  });
  if (node.control != nullptr) {
    painter.Transform(placement.pose);
    node.control->PaintOver(painter, placement, tint);
  }
}

void CollectTexts(const Node& node, const Placement& placement, Rect view, std::vector<std::string>& texts) {
  if ((node.group != nullptr && node.group->alpha <= 0) || placement.pose.scale.x * placement.pose.scale.y == 0) return;
  const Rect covered = Intersection(view, placement.ScreenRect());
  node.ForEachGraphic([&](const Graphic& graphic) {
    const auto* text = dynamic_cast<const Text*>(&graphic);
    const bool inView = covered.Contains(covered.Center());
    if (text != nullptr && !text->text.empty() && text->color.a > 0 && inView) texts.push_back(text->PlainText());
  });
  if (node.clips) view = covered;
  node.ForEachChild(placement,
                    [&](const Node& child, const Placement& place) { CollectTexts(child, place, view, texts); });
}

}  // namespace

void Draw(Painter& painter) {
  for (const Canvas* canvas : CanvasesInOrder()) {
    const Object& root = canvas->object();
    const Color tint = Color{}.WithAlpha(GroupEffectOn(root.Parent()).alpha);
    Guarded(canvas, [&] { DrawNode(painter, Node(root), PlacementOf(root), tint, {{}, ScreenSize()}); });
  }
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Canvas* canvas : CanvasesInOrder()) {
    const Object& root = canvas->object();
    if (GroupEffectOn(&root).alpha > 0) CollectTexts(Node(root), PlacementOf(root), {{}, ScreenSize()}, texts);
  }
  return texts;
}

}  // namespace engine::ui
