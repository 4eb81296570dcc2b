/*
 * Reads and writes anchors and margins as content values, and converts between a frame's units and
 * screen pixels. The frame's queries ask `PlacementOf` anew on each call, so no position is cached
 * here. Moving a frame to a pixel or a world point goes through `LocalPositionAt` and changes the
 * local position, not the anchor.
 */
#include "engine/ui/frame.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  ui::Anchor anchor;
};

constexpr ui::Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
constexpr ui::Anchor Across(float y) { return {{0, y}, {1, y}}; }
constexpr ui::Anchor Upright(float x) { return {{x, 0}, {x, 1}}; }

constexpr NamedAnchor kAnchors[] = {
    {"top-left", At(0, 1)},           {"top", At(0.5F, 1)},
    {"top-right", At(1, 1)},          {"left", At(0, 0.5F)},
    {"center", At(0.5F, 0.5F)},       {"right", At(1, 0.5F)},
    {"bottom-left", At(0, 0)},        {"bottom", At(0.5F, 0)},
    {"bottom-right", At(1, 0)},       {"top-stretch", Across(1)},
    {"middle-stretch", Across(0.5F)}, {"bottom-stretch", Across(0)},
    {"left-stretch", Upright(0)},     {"center-stretch", Upright(0.5F)},
    {"right-stretch", Upright(1)},    {"stretch", {{0, 0}, {1, 1}}},
};

/// [x, y], which stands for [x, y, x, y], or all four.
Rect ReadPairOrFour(const Value& value) {
  // Two numbers become two equal corners: as an anchor, [0.5, 1] is the middle of the top edge; as
  // margins, [8, 4] means 8 at the left and right, 4 at the bottom and top.
  if (value.AsList().size() != 2) return FromValue<Rect>(value);
  const auto pair = FromValue<Vec2>(value);
  return {pair, pair};
}

}  // namespace

void Codec<ui::Anchor>::Read(ui::Anchor& target, const Value& value, const Scope& /*scope*/) {
  if (value.IsText()) {
    const auto* named = std::ranges::find(kAnchors, value.AsText(), &NamedAnchor::name);
    if (named == std::end(kAnchors)) value.Fail(fmt::format("there is no anchor \"{}\"", value.AsText()));
    target = named->anchor;
  } else {
    const Rect rect = ReadPairOrFour(value);
    target = {rect.min, rect.max};
  }
}

// An anchor that was read by name is written as its corners, which `Read` takes back.
Value Codec<ui::Anchor>::Write(const ui::Anchor& source) { return ToValue(Rect{source.min, source.max}); }

void Codec<ui::Margins>::Read(ui::Margins& target, const Value& value, const Scope& /*scope*/) {
  if (value.IsNumber()) {
    const float all = value.AsFloat();
    target = {all, all, all, all};
  } else {
    const Rect rect = ReadPairOrFour(value);
    target = {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
  }
}

Value Codec<ui::Margins>::Write(const ui::Margins& source) {
  return ToValue(Rect{{source.left, source.bottom}, {source.right, source.top}});
}

namespace ui {

Rect Placement::ScreenRect() const {
  const Vec2 half = size / 2;
  // Two opposite corners are enough only while the rectangle is upright; once it is turned, the
  // other two can stick out further.
  return Rect::Spanning(pose.ToOuter(-half), pose.ToOuter(half))
      .Including(pose.ToOuter(Vec2{half.x, -half.y}))
      .Including(pose.ToOuter(Vec2{-half.x, half.y}));
}

bool Placement::Contains(Vec2 pixel) const {
  // A scale of zero on either axis covers no pixel and cannot be inverted, so it is ruled out
  // before `ToInner`.
  return pose.scale.x * pose.scale.y != 0 && LocalRect().Contains(pose.ToInner(pixel));
}

// The second pose has its origin at the bottom left corner and the size as its scale: in a 200 by
// 100 rectangle, the local point (50, 0) becomes (0.75, 0.5).
Vec2 Placement::Fraction(Vec2 pixel) const { return Pose{-size / 2, 0, size}.ToInner(pose.ToInner(pixel)); }

Vec2 ScreenPointOf(const Object& object) { return PlacementOf(object).pose.position; }

void Frame::Describe(Class<Frame>& c) {
  c.Field("anchor", &Frame::anchor).Field("size", &Frame::size).Field("margins", &Frame::margins);
  c.Field("pivot", &Frame::pivot).Field("grow", &Frame::grow);
  c.Readout("screenRect", &Frame::ScreenRect);
}

void Frame::AnchorAt(Vec2 fraction) {
  anchor = {fraction, fraction};
  pivot = Vec2{0.5F, 0.5F};
}

Vec2 Frame::ActualSize() const { return PlacementOf(object()).size; }
Rect Frame::ScreenRect() const { return PlacementOf(object()).ScreenRect(); }
Vec2 Frame::ScreenPoint() const { return ScreenPointOf(object()); }
void Frame::SetScreenPoint(Vec2 pixel) { object().SetLocalPosition(LocalPositionAt(pixel)); }
void Frame::SetWorldPoint(Vec2 world) { SetScreenPoint(WorldToScreen(world)); }

Vec2 Frame::LocalPositionAt(Vec2 pixel) const {
  const Object* parent = object().Parent();
  // Without a parent there is no pose to convert through, so the position stays as it is.
  if (parent == nullptr) return object().LocalPosition();
  const Pose parentPose = PlacementOf(*parent).pose;
  // Both pixels go through the parent's pose, which undoes its scale and angle: under an upright
  // parent at scale 2, a move of 100 pixels adds 50.
  return object().LocalPosition() + parentPose.ToInner(pixel) - parentPose.ToInner(ScreenPoint());
}

bool Frame::Contains(Vec2 pixel) const { return PlacementOf(object()).Contains(pixel); }

}  // namespace ui
}  // namespace engine
