/*
 * Keeps a list of the enabled canvases for each run and sorts it from back to front. Canvases join
 * in `OnEnable` and leave in `OnDisable`. `FirstWrittenCanvas` relies on that sorted order to find
 * where writing starts to show.
 */
#include "engine/ui/canvas.h"

#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/scene/describe.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

struct RunningCanvases {
  std::vector<Ref<Canvas>> list;
};

/// Sorts in tree order.
std::vector<int> TreePosition(const Object* object) {
  // The sibling indices from the root down. Vectors compare item by item and a prefix comes first,
  // so a parent {0, 2} sorts before its child {0, 2, 1}, and that before {0, 3}.
  std::vector<int> position;
  for (; object != nullptr; object = object->Parent()) position.insert(position.begin(), object->SiblingIndex());
  return position;
}

}  // namespace

float PixelsPerReferenceUnit() { return PixelsPerReferenceUnit(kReferenceSize); }

float PixelsPerReferenceUnit(Vec2 view) {
  if (!(view.x > 0 && view.y > 0)) view = kReferenceSize;  // a view of nothing, or not a number, shows the reference
  const Vec2 screen = ScreenSize();
  // The tighter axis decides, so the whole view fits: 960 by 1080 pixels for 1920 by 1080 units
  // gives 0.5, and 2160 units show vertically.
  return std::min(screen.x / view.x, screen.y / view.y);
}

std::vector<const Canvas*> CanvasesInOrder() {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : PerRun<RunningCanvases>().list) {
    if (canvas != nullptr && !canvas->IsDoomed()) canvases.push_back(canvas);
  }
  std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) {
    if (a->world != b->world) return a->world;
    // World canvases of equal order count as equal, and the stable sort leaves them in the order
    // of the list.
    if (a->order != b->order || a->world) return a->order < b->order;
    return TreePosition(&a->object()) < TreePosition(&b->object());
  });
  return canvases;
}

size_t FirstWrittenCanvas(const std::vector<const Canvas*>& canvases) {
  // Searches from the front, so the foremost shading canvas that is not faded out wins. With none,
  // or an empty list, the answer is 0.
  for (size_t index = canvases.size(); index-- > 0;) {
    if (canvases[index]->shades && GroupEffectOn(&canvases[index]->object()).alpha > 0) return index;
  }
  return 0;
}

void Canvas::Describe(Class<Canvas>& c) {
  c.Field("order", &Canvas::order)
      .Field("world", &Canvas::world)
      .Field("upright", &Canvas::upright)
      .Field("modal", &Canvas::modal)
      .Field("shades", &Canvas::shades)
      .Field("view", &Canvas::view);
}

void Canvas::OnEnable() { PerRun<RunningCanvases>().list.emplace_back(this); }

void Canvas::OnDisable() {
  std::erase_if(PerRun<RunningCanvases>().list, [this](const Canvas* each) { return each == nullptr || each == this; });
}

void Group::Describe(Class<Group>& c) {
  c.Field("alpha", &Group::alpha)
      .Field("blocksTouches", &Group::blocksTouches)
      .Field("interactable", &Group::interactable);
}

}  // namespace engine::ui
