/*
 * Turns a line through points into quadrilaterals. `RibsOf` first drops unusable points and puts a
 * cut, a rib, across the line at each one left, with its width, colour and distance from the
 * start. `RibbonQuads` then joins neighbouring ribs, either with a plain fill that has soft edges
 * or with repeats of the stroke's picture. Neighbouring segments share a rib, so they meet without
 * a gap at corners.
 */
#include "engine/graphics/ribbon.h"

namespace engine {
namespace {

/// A sharp corner may stick out this many half widths.
constexpr float kLongestMiter = 2;
// Bounds the number of quads when the picture's natural length is tiny beside the line.
constexpr float kMostRepeats = 2000;

/// A cut across the line.
struct Rib {
  Vec2 center;
  /// To the left; longer than 1 at a corner.
  Vec2 across;
  float distance = 0;
  float halfWidth = 0;
  Color color;

  Vertex At(float offset, Vec2 uv = {}, float opacity = 1) const {
    return {center + across * offset, uv, color.WithAlpha(color.a * opacity)};
  }
};

Rib Between(const Rib& a, const Rib& b, float t) {
  return {Lerp(a.center, b.center, t), Lerp(a.across, b.across, t), Lerp(a.distance, b.distance, t),
          Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.color, b.color, t)};
}

// Both directions must have length 1. The result grows with the turn so that the line keeps its
// width round a corner: a right angle gives 1 / 0.707, about 1.41. From a turn of 120 degrees on,
// the limit of 2 holds.
Vec2 Miter(Vec2 incoming, Vec2 outgoing) {
  // A line that doubles straight back has no middle direction, so it takes the incoming one.
  const Vec2 along = (incoming + outgoing).IsZero() ? incoming : (incoming + outgoing).Normalized();
  return along.Perpendicular() / std::max({Dot(along, incoming), Dot(along, outgoing), 1 / kLongestMiter});
}

std::vector<Rib> RibsOf(std::span<const Vec2> points, const Stroke& stroke) {
  std::vector<Rib> ribs;
  const auto add = [&](Vec2 point) {
    // A repeated point would make a segment without a direction, and one that is not finite would
    // spoil every distance after it.
    if (!point.IsFinite() || (!ribs.empty() && (point - ribs.back().center).IsZero())) return;
    const float distance = ribs.empty() ? 0 : ribs.back().distance + Distance(ribs.back().center, point);
    ribs.push_back({.center = point, .distance = distance});
  };
  std::ranges::for_each(points, add);
  if (ribs.size() < 2) return {};
  // Closing the loop adds a second rib at the first point, at the full length. If the points
  // already end where they began, `add` skips it.
  if (stroke.loop) add(ribs.front().center);

  const size_t last = ribs.size() - 1;
  const auto direction = [&](size_t segment) { return (ribs[segment + 1].center - ribs[segment].center).Normalized(); };
  for (size_t i = 0; i <= last; ++i) {
    // In a loop the first and last ribs both look across the seam, so they get the same miter and
    // the ends meet.
    const Vec2 incoming = direction(i > 0 ? i - 1 : stroke.loop ? last - 1 : 0);
    const Vec2 outgoing = direction(i < last ? i : stroke.loop ? 0 : last - 1);
    const float share = ribs[i].distance / ribs[last].distance;
    ribs[i].across = Miter(incoming, outgoing);
    ribs[i].halfWidth = Lerp(stroke.width, stroke.endWidth, share) / 2;
    ribs[i].color = Lerp(stroke.color, stroke.endColor, share);
  }
  return ribs;
}

/// A solid core with an edge one pixel wide that fades out. A line thinner than a pixel grows faint instead.
void AddPlain(const Rib& a, const Rib& b, float pixel, std::vector<Vertex>& quads) {
  const auto crossSection = [pixel](const Rib& rib) {
    const float core = std::max(rib.halfWidth - pixel / 2, 0.0F);
    const float opacity = Clamp01(2 * rib.halfWidth / pixel);
    return std::array{rib.At(-core - pixel, {}, 0), rib.At(-core, {}, opacity), rib.At(core, {}, opacity),
                      rib.At(core + pixel, {}, 0)};
  };
  const auto from = crossSection(a);
  const auto to = crossSection(b);
  for (size_t i = 1; i < from.size(); ++i) quads.insert(quads.end(), {from[i - 1], to[i - 1], to[i], from[i]});
}

/// Textures do not wrap, so the segment is cut wherever the picture starts again.
void AddTextured(const Rib& a, const Rib& b, float tileLength, std::vector<Vertex>& quads) {
  const float first = a.distance / tileLength;
  const float last = b.distance / tileLength;
  // With a tile of 2, a segment from distance 3 to 7 runs from 1.5 to 3.5 tiles. It is cut into
  // 1.5 to 2, 2 to 3 and 3 to 3.5, which show the picture from 0.5 to 1, 0 to 1 and 0 to 0.5.
  for (float begin = first; begin < last;) {
    const float tile = std::floor(begin);
    const float end = std::min(tile + 1, last);
    const Rib from = Between(a, b, InverseLerp(first, last, begin));
    const Rib to = Between(a, b, InverseLerp(first, last, end));
    quads.insert(quads.end(), {from.At(-from.halfWidth, {begin - tile, 0}), to.At(-to.halfWidth, {end - tile, 0}),
                               to.At(to.halfWidth, {end - tile, 1}), from.At(from.halfWidth, {begin - tile, 1})});
    begin = end;
  }
}

}  // namespace

std::vector<Vertex> RibbonQuads(std::span<const Vec2> points, const Stroke& stroke, float pixel) {
  const std::vector<Rib> ribs = RibsOf(points, stroke);
  std::vector<Vertex> quads;
  for (size_t i = 1; i < ribs.size(); ++i) {
    if (stroke.sprite) {
      const float length = ribs.back().distance;
      const float natural = std::max(stroke.width, stroke.endWidth) * stroke.sprite.Size().x / stroke.sprite.Size().y;
      AddTextured(ribs[i - 1], ribs[i], stroke.stretchSprite ? length : std::max(natural, length / kMostRepeats),
                  quads);
    } else {
      AddPlain(ribs[i - 1], ribs[i], pixel, quads);
    }
  }
  return quads;
}

}  // namespace engine
