/*
 * Gathers what is in view from the scene's object tree into a list of entries, then sorts and
 * draws it. Collect settles each renderer's pose and mask and folds a sorting group into one entry
 * with members; DrawSorted then sorts each level by itself. The camera's projection must be set
 * before collecting, since the view used for culling is read back from the painter in world units.
 */
#include "engine/graphics/world_drawing.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/physics/interpolation.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// In world units: room for rims, which reach beyond a renderer's bounds.
constexpr float kViewMargin = 0.5F;

/// A renderer in view, or a sorting group with its members.
struct Entry {
  int order = 0;
  // Null marks a sorting group, whose members are drawn in its place.
  const Renderer* renderer = nullptr;
  Pose pose;
  const SpriteMask* mask = nullptr;
  std::vector<Entry> members;
};

/// Walks the active objects in tree order. `mask` is the nearest one above.
void Collect(const Object& object, const Rect& view, const SpriteMask* mask, std::vector<Entry>& entries) {
  if (!object.IsActive()) return;
  // An index rather than an iterator, because the vector may reallocate as entries are added.
  const size_t first = entries.size();
  const SortingGroup* group = nullptr;
  // An object's mask reaches its children but not its own renderers, which keep the one from
  // above.
  const SpriteMask* maskBelow = mask;
  for (const auto& component : object.Components()) {
    if (!component->IsRunning() || component->IsRemoved()) continue;
    if (typeid(*component) == typeid(SortingGroup)) {
      group = static_cast<const SortingGroup*>(component.get());
    } else if (typeid(*component) == typeid(SpriteMask)) {
      const auto* own = static_cast<const SpriteMask*>(component.get());
      if (own->masksChildren) maskBelow = own;
    } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
      const Pose pose = DrawnPose(object);
      const std::optional<Rect> bounds = renderer->LocalBounds();
      // A renderer without bounds is never culled.
      if (bounds && !BoundsOf(*bounds, pose).Overlaps(view)) continue;
      entries.push_back({renderer->order, renderer, pose, renderer->mask ? renderer->mask.get() : mask});
    }
  }
  for (const Object* child : object.Children()) Collect(*child, view, maskBelow, entries);

  // Runs after the children, so everything added since `first` belongs to the group. Members of
  // orders -5 and 9 in a group of order 2 all draw between outside entries of orders 1 and 3.
  if (group != nullptr) {
    const auto begin = entries.begin() + static_cast<ptrdiff_t>(first);
    Entry grouped{.order = group->order, .members = {std::move_iterator(begin), std::move_iterator(entries.end())}};
    entries.resize(first);
    entries.push_back(std::move(grouped));
  }
}

void ApplyMask(Painter& painter, const SpriteMask& mask) {
  const Pose pose = DrawnPose(mask.object());
  std::vector<Vec2> shape = mask.Shape();
  // The shape follows the mask's own object, not the renderer that it clips.
  for (Vec2& corner : shape) corner = pose.ToOuter(corner);
  if (mask.hidesInside) {
    painter.ClipOut(shape);
  } else {
    painter.Clip(shape);
  }
}

void DrawSorted(Painter& painter, std::vector<Entry>& entries) {
  // Stable, so equal orders keep tree order and children draw over their parents.
  std::ranges::stable_sort(entries, {}, &Entry::order);
  for (Entry& entry : entries) {
    if (entry.renderer == nullptr) {
      DrawSorted(painter, entry.members);
      continue;
    }
    Guarded(entry.renderer, [&] {
      const Painter::Scope scope(painter);
      // A mask that is not running clips nothing, and its renderer is drawn whole.
      if (entry.mask != nullptr && entry.mask->IsRunning()) ApplyMask(painter, *entry.mask);
      painter.SetAdditive(entry.renderer->additive);
      entry.renderer->Draw(painter, entry.pose);
    });
  }
}

}  // namespace

void DrawWorld(Painter& painter) {
  const Painter::Scope scope(painter);
  const Ref<Camera> camera = Camera::Main();
  // Filled while the painter still works in screen pixels. Without a camera there is no
  // background.
  if (camera) painter.FillRect(painter.View(), camera->background);
  painter.Transform(camera ? camera->Projection(DrawnPose(camera->object())) : DefaultProjection());

  // The margin is added on each side: a view of 16 by 9 is culled as 17 by 10.
  const Rect view = Rect::Around(painter.View().Center(), painter.View().Size() + Vec2(2, 2) * kViewMargin);
  std::vector<Entry> entries;
  for (const Object* root : SceneRoots()) Collect(*root, view, nullptr, entries);
  DrawSorted(painter, entries);
}

}  // namespace engine
