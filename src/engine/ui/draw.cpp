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

/// `view` holds the pixels that can still be drawn on; `writing` is off under a canvas that shades the screen.
void DrawNode(Painter& painter, const Node& node, const Placement& above, Color tintAbove, Rect view, bool writing) {
  const std::optional<Drawing> drawing = DrawingOf(node, above, tintAbove);
  if (!drawing) return;
  const auto& [placement, tint] = *drawing;

  node.ForEachGraphic([&](const Graphic& graphic) {
    if (graphic.color.a <= 0 || (!writing && dynamic_cast<const Text*>(&graphic) != nullptr)) return;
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
    if (node.layout == nullptr || IsNearView(place, view)) DrawNode(painter, child, place, tint, view, writing);
  });
  if (node.control != nullptr) {
    painter.Transform(placement.pose);
    node.control->PaintOver(painter, placement, tint);
  }
}

}  // namespace

void Draw(Painter& painter) {
  const std::vector<const Canvas*> canvases = CanvasesInOrder();
  const size_t written = FirstWrittenCanvas(canvases);
  for (size_t index = 0; index < canvases.size(); ++index) {
    const Object& root = canvases[index]->object();
    const Color tint = Color{}.WithAlpha(GroupEffectOn(root.Parent()).alpha);
    Guarded(canvases[index], [&] {
      DrawNode(painter, Node(root), PlacementOf(root), tint, {{}, ScreenSize()}, index >= written);
    });
  }
}

}  // namespace engine::ui
