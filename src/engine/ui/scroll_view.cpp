/*
 * Scrolls by giving the content a new local position. Drags, the wheel, flings and calls from
 * outside all end in `MoveContent`, which clamps to `Range`, stops the velocity at an edge and
 * raises the event on a real change. `OnDrag` moves the content at once and adds up the finger's
 * travel; `OnLateFrame` then turns that sum into a velocity, or, once the finger is gone, spends
 * the velocity as a fling.
 */
#include "engine/ui/scroll_view.h"

#include <array>
#include <utility>

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

constexpr float kSpeedKeptPerFrame = 0.95F;
constexpr float kRestingSpeed = 10;
/// How far the fling's speed follows the finger's in each frame.
constexpr float kSpeedFollowing = 0.4F;
constexpr float kUnitsPerNotch = 120;
constexpr float kBarWidth = 7;
constexpr Color kBarColor{0.5F, 0.56F, 0.66F, 0.8F};

/// The rectangle of `inner`, in the space of `outer`.
Rect RectWithin(const Placement& outer, const Object& inner) {
  // Bringing the inner pose into the outer's space first makes `ScreenRect` answer in the outer's
  // own units instead of pixels.
  const Placement placement = PlacementOf(inner);
  return Placement{outer.pose.ToInner(placement.pose), placement.size}.ScreenRect();
}

}  // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
  c.Base<Control>().Field("content", &ScrollView::content).Field("horizontal", &ScrollView::horizontal);
  c.Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("showBar", &ScrollView::showBar);
  c.Field("onValueChanged", &ScrollView::onValueChanged).Readout("normalizedPosition", &ScrollView::NormalizedPosition);
  c.Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition).Operation("ScrollBy", &ScrollView::ScrollBy);
}

// Needs `content`, so callers check it first. A position here is an offset from where the anchors
// put the content.
Rect ScrollView::Range() const {
  // In the view's own space alone, so that it holds while a panel pops up from scale 0.
  const Vec2 view = PlacementOf(object()).size;
  const Vec2 size = content->ActualSize();
  // Content that fits rests at its anchor, but across the scrolling it stays where it was put.
  const Vec2 rest = content->object().LocalPosition() * (Vec2{1, 1} - Axes());
  Rect range{rest, rest};
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float excess = size.*axis - view.*axis;
    // With a view 100 tall and content 300 tall, the excess is 200. If the anchors centre the
    // content, home is 0 and the position runs from -100 to 100; anchored to the top, home is -100
    // and it runs from 0 to 200.
    if (excess <= 0) continue;
    const float home = AnchoredRect(Node(content->object()), view).Center().*axis;
    range.min.*axis = -home - excess / 2;
    range.max.*axis = -home + excess / 2;
  }
  return range;
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect range = Range();
  const Vec2 position = content->object().LocalPosition();
  // The ends are swapped because the content moves against the view: pushed furthest up and right,
  // at `range.max`, it shows its bottom left, which is (0, 0).
  return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  velocity = {};
  const Rect range = Range();
  MoveContent({Lerp(range.max.x, range.min.x, position.x), Lerp(range.max.y, range.min.y, position.y)});
}

void ScrollView::ScrollTo(Object* target) {
  if (!content || target == nullptr) return;
  const Placement placement = PlacementOf(object());
  const Rect view = placement.LocalRect();
  const Rect wanted = RectWithin(placement, *target);
  Vec2 offset;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    // At most one term counts unless the target overhangs both ends. In a view from -100 to 100, a
    // target from 120 to 160 gives 0 - 60, so the content moves down by 60.
    offset.*axis =
        std::max(0.0F, view.min.*axis - wanted.min.*axis) + std::min(0.0F, view.max.*axis - wanted.max.*axis);
  }
  velocity = {};
  MoveContent(content->object().LocalPosition() + offset);
}

void ScrollView::ScrollBy(Vec2 offset) {
  if (content) MoveContent(content->object().LocalPosition() + offset);
}

void ScrollView::MoveContent(Vec2 position) {
  const Rect range = Range();
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float allowed = std::clamp(position.*axis, range.min.*axis, range.max.*axis);
    // A fling that hits one edge stops along that axis alone and goes on along the other.
    if (allowed != position.*axis) velocity.*axis = 0;
    position.*axis = allowed;
  }
  // Returning here keeps listeners quiet while the content rests, since `OnLateFrame` may call in
  // each frame.
  if (position == content->object().LocalPosition()) return;
  content->object().SetLocalPosition(position);
  onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollView::TurnWheel(float notches) {
  if (!content || !IsUsable()) return false;
  // Multiplying by the axes drops any excess in a direction that the view does not scroll.
  const Vec2 slack = Range().Size() * Axes();
  if (slack.IsZero()) return false;
  velocity = {};
  // The wheel turns a view that scrolls both ways up and down; it goes sideways only when there is
  // no vertical slack.
  ScrollBy((slack.y > 0 ? kDown : kRight) * (notches * kUnitsPerNotch));
  return true;
}

void ScrollView::PaintOver(Painter& painter, const Placement& placement, Color tint) const {
  if (!showBar || !content) return;
  const Vec2 slack = Range().Size() * Axes();
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    if (slack.*axis < 1) continue;
    const float track = placement.size.*axis;
    // The bar takes the share of the track that the view takes of the content: a track of 400 with
    // a slack of 1200 gives 160000 / 1600 = 100, a quarter.
    const float length = track * track / (track + slack.*axis);
    std::array<Vec2, 2> ends;
    // Sets both ends to the right and bottom edges, half a bar's width inside. The next two lines
    // replace the coordinate along the bar, so the vertical one keeps the right edge and the
    // horizontal one the bottom.
    ends.fill({(placement.size.x - kBarWidth) / 2, (kBarWidth - placement.size.y) / 2});
    ends[0].*axis = (track - length) * NormalizedPosition().*axis - track / 2;
    ends[1].*axis = ends[0].*axis + length;
    Stroke stroke;
    stroke.width = stroke.endWidth = kBarWidth;
    stroke.color = stroke.endColor = kBarColor * tint;
    painter.DrawLine(ends, stroke);
  }
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  if (dragging_) {
    // Taking the sum resets it for the next frame, so a finger that rests before lifting loses its
    // fling: a speed of 1000 falls to 600, then 360.
    velocity = Lerp(velocity, std::exchange(draggedThisFrame_, {}) / kFrameSeconds, kSpeedFollowing);
    return;
  }
  velocity = inertia && velocity.Length() > kRestingSpeed ? velocity * kSpeedKeptPerFrame : Vec2{};
  // Standing still too, for the content may have shrunk.
  if (!velocity.IsZero() || !content->object().LocalPosition().IsZero()) ScrollBy(velocity * kFrameSeconds);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollView::OnDragBegin(const Pointer& /*pointer*/) {
  // An unusable view still receives the drag, but `OnDrag` then ignores it. Clearing the velocity
  // lets a touch catch a running fling.
  dragging_ = IsUsable();
  velocity = draggedThisFrame_ = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!dragging_) return;
  const Pose pose = PlacementOf(object()).pose;
  // Converting both points and subtracting cancels the view's position but keeps its angle and
  // scale, so the content stays under the finger in a turned or scaled view.
  const Vec2 offset = (pose.ToInner(pointer.position) - pose.ToInner(pointer.position - pointer.delta)) * Axes();
  draggedThisFrame_ += offset;
  ScrollBy(offset);
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  dragging_ = false;
  if (pointer.cancelled) velocity = {};  // Only a finger that lifts flings the list.
}

}  // namespace engine::ui
