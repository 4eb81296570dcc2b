#include "engine/graphics/shapes.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// What is drawn at least this opaque over letters hides them.
constexpr float kHidingOpacity = 0.5F;
/// Points tried along each side of a text's letters, at most, and the least distance between them in pixels.
constexpr int kMostSamples = 24;
constexpr float kSampleSpacing = 2;

/// One graphic as the interface draws it.
struct Drawn {
  const Graphic* graphic;
  Placement placement;
  float alpha;
  /// The pixels that clipping leaves it.
  Rect view;
  /// The control that it is part of, or its own object when there is none.
  const Object* owner;
  /// For a text that is listed: the pixels of its letters that clipping leaves on the screen.
  std::optional<Rect> letters;
};

bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

/// Walks as `Draw` does, noting each text whose letters are left on the screen.
void Collect(const Node& node, const Placement& above, float alphaAbove, Rect view, const Object* control, bool writing,
             std::vector<Drawn>& drawn) {
  const std::optional<Drawing> drawing = DrawingOf(node, above, Color{}.WithAlpha(alphaAbove));
  if (!drawing) return;
  const Placement& placement = drawing->placement;
  const float alpha = drawing->tint.a;
  if (node.control != nullptr) control = node.object;
  const Rect shown = Intersection(view, placement.ScreenRect());
  node.ForEachGraphic([&](const Graphic& graphic) {
    Drawn item{&graphic, placement, alpha * graphic.color.a, view, control ? control : node.object, std::nullopt};
    const auto* text = dynamic_cast<const Text*>(&graphic);
    if (text != nullptr && !writing) return;  // not drawn
    if (text != nullptr && !text->text.empty() && graphic.color.a > 0 && shown.Contains(shown.Center())) {
      // Letters that scroll views and rows clip away whole are not seen, though their frame may peek in.
      const Rect seen = OverlapOf(BoundsOf(text->WritingRect(placement.size), placement.pose), view);
      if (!IsEmpty(seen)) item.letters = seen;
    }
    if (item.letters || (alpha > 0 && graphic.color.a > 0)) drawn.push_back(item);
  });
  if (node.clips) view = shown;
  node.ForEachChild(placement, [&](const Node& child, const Placement& place) {
    Collect(child, place, alpha, view, control, writing, drawn);
  });
}

bool Hides(const Drawn& over, Vec2 pixel) {
  return over.view.Contains(pixel) && over.alpha * over.graphic->OpacityAt(over.placement, pixel) >= kHidingOpacity;
}

bool IsCovered(const Drawn& text, const std::vector<Drawn>& drawn, size_t index) {
  const Rect& seen = *text.letters;
  const auto count = [&](float length) {
    return std::clamp(static_cast<int>(length / kSampleSpacing), 1, kMostSamples);
  };
  const int columns = count(seen.Size().x);
  const int rows = count(seen.Size().y);
  for (size_t later = index + 1; later < drawn.size(); ++later) {
    const Drawn& over = drawn[later];
    if (over.owner == text.owner || over.alpha < kHidingOpacity) continue;
    const Rect overlap = OverlapOf(seen, OverlapOf(over.view, over.placement.ScreenRect()));
    if (IsEmpty(overlap)) continue;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Vec2 share{(column + 0.5F) / columns, (row + 0.5F) / rows};
        if (Hides(over, seen.min + share * seen.Size())) return true;
      }
    }
  }
  return false;
}

/// The texts that can be seen, in drawing order; whether each is covered only when `weighCover`, which costs more.
std::vector<Writing> WritingShown(bool weighCover) {
  std::vector<Drawn> drawn;
  const std::vector<const Canvas*> canvases = CanvasesInOrder();
  const size_t written = FirstWrittenCanvas(canvases);
  for (size_t index = 0; index < canvases.size(); ++index) {
    const Object& root = canvases[index]->object();
    const float alpha = GroupEffectOn(root.Parent()).alpha;
    if (GroupEffectOn(&root).alpha > 0) {
      Collect(Node(root), PlacementOf(root), alpha, {{}, ScreenSize()}, nullptr, index >= written, drawn);
    }
  }
  std::vector<Writing> writing;
  for (size_t index = 0; index < drawn.size(); ++index) {
    const Drawn& item = drawn[index];
    if (!item.letters) continue;
    // The walk reads the tree as it stands; the text itself belongs to the scene, which may change it.
    auto* text = const_cast<Text*>(static_cast<const Text*>(item.graphic));
    writing.push_back({text->PlainText(), *item.letters, weighCover && IsCovered(item, drawn, index), text});
  }
  return writing;
}

}  // namespace

std::vector<Writing> VisibleWriting() { return WritingShown(true); }

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (Writing& shown : WritingShown(false)) texts.push_back(std::move(shown.text));
  return texts;
}

}  // namespace engine::ui
