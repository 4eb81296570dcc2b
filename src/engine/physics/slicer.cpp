/*
 * Cuts an object's picture along straight lines and turns the parts into new objects with their
 * own outline, collider and rigid body. Both entry points start from one convex outline in the
 * source's space, split it with `Cut` and pass the result to `CreatePieces`, which fits a hull to
 * the visible pixels, drops slivers and shares out the mass by area. Outlines must stay convex and
 * counter-clockwise, because the inside test and the area test depend on it. An empty result means
 * that no pieces were made.
 */
#include "engine/physics/slicer.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/polygon.h"
#include "engine/random.h"

namespace engine {
namespace {

/// In world units: anything smaller or thinner is a sliver.
constexpr float kSmallestArea = 0.002F;
// Compared with area divided by span, roughly the mean width. A strip of 1 by 0.01 has enough
// area, but its width of 0.01 makes it a sliver.
constexpr float kThinnest = 0.02F;
// Matches Box2D's usual limit for the corners of one polygon.
constexpr size_t kMostCorners = 8;
constexpr int kMostCuts = 12;
/// No piece is lighter than this share of its source, so that it can still be pushed about sanely.
constexpr float kLeastMassShare = 0.1F;

/// A convex part of the source's picture, in the source's own space.
struct Part {
  Polygon outline;
  /// Round what is visible of it.
  Polygon solid;
};

Vec2 Flip(const SpriteRenderer& picture) { return {picture.flipX ? -1 : 1, picture.flipY ? -1 : 1}; }

Polygon WholeOutline(const SpriteRenderer& picture) {
  // Pieces get an outline of their own, so cutting a piece again starts from its part and not from
  // the whole sprite.
  if (!picture.Outline().empty()) return ConvexHull(picture.Outline());
  const Rect box = picture.LocalBounds().value_or(Rect{});
  return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

Polygon VisibleHull(const SpriteRenderer& picture, const Polygon& outline) {
  // `centerOf` places pixels as a simply drawn sprite shows them; in other modes the whole outline
  // counts as visible.
  if (picture.drawMode != DrawMode::kSimple) return ConvexHull(outline);
  const PixelBuffer& pixels = picture.Pixels();
  const Vec2 corner = picture.sprite.Bounds().min;
  const float pixelsPerUnit = picture.sprite.PixelsPerUnit();
  // The half steps to the middle of a pixel: at 100 pixels per unit and a corner of (-0.5, -0.5),
  // pixel (0, 0) lies at (-0.495, -0.495) before flipping.
  const auto centerOf = [&](int x, int y) { return (corner + Vec2{x + 0.5, y + 0.5} / pixelsPerUnit) * Flip(picture); };
  const auto shows = [&](int x, int y) {
    if (!pixels.At(x, y).IsVisible()) return false;
    const Vec2 point = centerOf(x, y);
    Vec2 from = outline.back();
    // A point is inside when it lies to the left of, or on, every edge. The walk starts with the
    // closing edge from the last corner, and each edge begins where the one before ended.
    return std::ranges::all_of(outline, [&](Vec2 to) {
      const Vec2 start = std::exchange(from, to);
      return Cross(to - start, point - start) >= 0;
    });
  };
  Polygon rowEnds;
  for (int y = 0; y < pixels.Height(); ++y) {
    int left = 0;
    int right = pixels.Width() - 1;
    while (left <= right && !shows(left, y)) ++left;
    while (right > left && !shows(right, y)) --right;
    // Only the outermost shown pixels of a row can be corners of the hull. A row without any ends
    // with `left` past `right` and adds nothing.
    if (left <= right) rowEnds.insert(rowEnds.end(), {centerOf(left, y), centerOf(right, y)});
  }
  return ConvexHull(std::move(rowEnds));
}

bool IsSliver(Polygon polygon, Vec2 scale) {
  // Works on a copy in world scale, as the limits are in world units. Mirroring can turn the area
  // negative, hence the `abs` below.
  for (Vec2& corner : polygon) corner = corner * scale;
  float span = 0;
  for (const Vec2 a : polygon) {
    for (const Vec2 b : polygon) span = std::max(span, Distance(a, b));
  }
  const float area = std::abs(SignedArea(polygon));
  return area < kSmallestArea || area < kThinnest * span;
}

/// Cuts every outline that the line crosses.
void Cut(std::vector<Polygon>& outlines, Vec2 point, Vec2 direction) {
  std::vector<Polygon> halves;
  for (const Polygon& outline : outlines) {
    // Keeps what is left of the line in each direction, which gives both sides. An outline that
    // the line misses comes out whole on one side and without area on the other, so it survives as
    // it was.
    for (const Vec2 way : {direction, -direction}) {
      Polygon half = LeftPart(outline, point, way);
      if (SignedArea(half) > 0) halves.push_back(std::move(half));
    }
  }
  outlines = std::move(halves);
}

Ref<Object> CreatePiece(const SpriteRenderer& picture, const Part& part, float share) {
  const Object& source = picture.object();
  const Ref<Object> piece = Object::Create(source.name + " piece");
  piece->SetLayer(source.Layer());
  piece->SetLocalPose(source.WorldPose());

  const Ref<SpriteRenderer> renderer = piece->Add<SpriteRenderer>();
  renderer->sprite = picture.sprite;
  renderer->color = picture.color;
  renderer->order = picture.order;
  renderer->flipX = picture.flipX;
  renderer->flipY = picture.flipY;
  renderer->drawMode = picture.drawMode;
  renderer->size = picture.size;
  renderer->SetOutline(part.outline);

  const Ref<PolygonCollider> collider = piece->Add<PolygonCollider>();
  collider->SetPoints(part.solid);
  if (const Ref<Collider> original = source.Get<Collider>()) {
    collider->SetFriction(original->Friction());
    collider->SetBounciness(original->Bounciness());
  }

  const Ref<RigidBody> body = piece->Add<RigidBody>();
  if (const Ref<RigidBody> original = source.GetInParents<RigidBody>()) {
    // The floor can make the pieces heavier together than the source: with mass 10, a share of
    // 0.03 gives 1 and not 0.3.
    body->SetMass(original->Mass() * std::max(share, kLeastMassShare));
    // Taken at the piece's own centre, so parts of a spinning source fly off in different
    // directions.
    body->SetVelocity(original->VelocityAt(body->CenterOfMass()));
    body->SetAngularVelocity(original->AngularVelocity());
  }
  return piece;
}

std::vector<Ref<Object>> CreatePieces(const SpriteRenderer& picture, const std::vector<Polygon>& outlines,
                                      bool destroySource) {
  // A single outline means that no line went through, and the source is left alone.
  if (outlines.size() < 2) return {};
  std::vector<Part> parts;
  float wholeArea = 0;
  for (const Polygon& outline : outlines) {
    Polygon solid = Simplified(VisibleHull(picture, outline), kMostCorners);
    if (IsSliver(solid, picture.object().WorldScale())) continue;
    // Counts only the pieces that are kept, so their shares add up to 1: areas 3 and 1 give 0.75
    // and 0.25.
    wholeArea += SignedArea(solid);
    parts.push_back({outline, std::move(solid)});
  }
  std::vector<Ref<Object>> pieces;
  for (const Part& part : parts) pieces.push_back(CreatePiece(picture, part, SignedArea(part.solid) / wholeArea));
  // Comes last because each piece copies from the source. If every part was a sliver, the source
  // stays.
  if (destroySource && !pieces.empty()) picture.object().Destroy();
  return pieces;
}

Ref<SpriteRenderer> PictureToCut(const Object& source) {
  const Ref<SpriteRenderer> picture = source.Get<SpriteRenderer>();
  return picture && picture->sprite && !source.IsDoomed() ? picture : nullptr;
}

}  // namespace

std::vector<Ref<Object>> ExplodeSprite(Object& source, int cuts, float force, bool destroySource) {
  const Ref<SpriteRenderer> picture = PictureToCut(source);
  if (!picture) return {};
  std::vector<Polygon> outlines{WholeOutline(*picture)};
  const Polygon solid = VisibleHull(*picture, outlines.front());
  if (solid.empty()) return {};

  // The cuts fan out evenly and pass near the middle, so that each one counts.
  const Vec2 middle = Middle(solid);
  const float firstAngle = RandomFloat(0, 180);
  // With zero or negative cuts the loop does not run, the outline stays whole and the result is
  // empty.
  cuts = std::min(cuts, kMostCuts);
  for (int i = 0; i < cuts; ++i) {
    const Vec2 towards = RandomEntry(solid);
    const Vec2 point = Lerp(middle, towards, RandomFloat(0, 0.4F));
    // Half a turn covers all directions of a line. Three cuts fall 0 to 30, 60 to 90 and 120 to
    // 150 degrees past the first angle, so no two coincide.
    const float turn = (static_cast<float>(i) + RandomFloat(0, 0.5F)) / static_cast<float>(cuts);
    Cut(outlines, point, Vec2::FromAngle(firstAngle + 180 * turn));
  }

  const std::vector<Ref<Object>> pieces = CreatePieces(*picture, outlines, destroySource);
  for (const Ref<Object>& piece : pieces) {
    RigidBody& body = *piece->Get<RigidBody>();
    // Pushes each piece away from the middle; `AddForce` holds the push until the next step.
    body.AddForce((body.CenterOfMass() - source.ToWorld(middle)).Normalized() * force);
  }
  return pieces;
}

std::vector<Ref<Object>> SliceSprite(Object& source, Vec2 from, Vec2 to, bool destroySource) {
  const Ref<SpriteRenderer> picture = PictureToCut(source);
  if (!picture || !from.IsFinite() || !to.IsFinite()) return {};
  const Vec2 start = source.ToLocal(from);
  const Vec2 end = source.ToLocal(to);
  const Vec2 direction = (end - start).Normalized();
  std::vector<Polygon> outlines{WholeOutline(*picture)};

  const Vec2 across = direction.Perpendicular();
  // The part of the picture between two lines across the swipe, one through each end. If the cut
  // does not split this strip, the swipe missed the picture and nothing happens.
  std::vector<Polygon> betweenEnds{LeftPart(LeftPart(outlines.front(), start, -across), end, across)};
  Cut(betweenEnds, start, direction);
  if (betweenEnds.size() < 2) return {};

  // The real cut runs along the endless line, so a swipe that ends inside the picture still cuts
  // right through.
  Cut(outlines, start, direction);
  return CreatePieces(*picture, outlines, destroySource);
}

}  // namespace engine
