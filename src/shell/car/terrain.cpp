/*
 * Bends the knots into one polyline, surface_, which gives the edge collider its points and Draw
 * its outline, so the ground that is seen is the ground that is touched. surface_ is set only in
 * OnWake, so knots changed afterwards reach neither. Draw finds the stretch in view by binary
 * search, which needs the knots to rise in x. Parallax works apart from this: each late frame it
 * derives its place afresh from its parent's position and rest_, so no error adds up.
 */
#include "shell/car/terrain.h"

#include <array>

#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace car {
namespace {

constexpr float kSegmentWidth = 0.4F;

/// Half a cosine wave from each knot to the next.
std::vector<Vec2> SurfaceThrough(const std::vector<Vec2>& knots) {
  std::vector<Vec2> surface;
  for (size_t i = 1; i < knots.size(); ++i) {
    const Vec2 from = knots[i - 1];
    const Vec2 to = knots[i];
    // Rounded up, so that no segment is wider than kSegmentWidth: knots 1 apart give ceil(2.5) = 3
    // segments of a third each. Draw relies on this limit.
    const int segments = static_cast<int>(std::ceil((to.x - from.x) / kSegmentWidth));
    // The end knot is left out, because the next pair starts with it; the last knot of all is
    // added after the loop.
    for (int segment = 0; segment < segments; ++segment) {
      const float share = static_cast<float>(segment) / static_cast<float>(segments);
      // x moves evenly while y eases: a third of the way along, y has covered (1 - cos 60°) / 2 =
      // a quarter of the height.
      surface.emplace_back(Lerp(from.x, to.x, share), Lerp(from.y, to.y, (1 - std::cos(share * kPi)) / 2));
    }
  }
  if (!knots.empty()) surface.push_back(knots.back());
  return surface;
}

void DrawBand(Painter& painter, Vec2 left, Vec2 right, const Terrain::Stratum& stratum) {
  const Vec2 down = kDown * stratum.depth;
  const auto at = [&](Vec2 point) { return Vertex{point, {}, stratum.color}; };
  painter.DrawTriangles(std::array{at(left), at(right), at(right + down), at(left), at(right + down), at(left + down)});
}

}  // namespace

void Terrain::Stratum::Describe(Class<Stratum>& c) {
  c.Field("depth", &Stratum::depth).Field("color", &Stratum::color);
}

void Terrain::Describe(Class<Terrain>& c) {
  c.Base<Renderer>()
      .Field("knots", &Terrain::knots, Within{-5000, 5000})
      .Field("soil", &Terrain::soil)
      .Field("strata", &Terrain::strata);
}

void Terrain::OnWake() {
  surface_ = SurfaceThrough(knots);
  Get<EdgeCollider>()->SetPoints(surface_);
}

void Terrain::Draw(Painter& painter, const Pose& pose) const {
  painter.Transform(pose);
  const Rect view = painter.View();
  // One segment width more on each side keeps the points just outside the view, so the columns
  // that cross its edges are drawn whole.
  const std::span<const Vec2> seen(std::ranges::lower_bound(surface_, view.min.x - kSegmentWidth, {}, &Vec2::x),
                                   std::ranges::upper_bound(surface_, view.max.x + kSegmentWidth, {}, &Vec2::x));
  for (size_t i = 1; i < seen.size(); ++i) {
    // Below the view and below both surface points, so that the column keeps its height even where
    // the surface lies under the view: with the view's edge at -5 and points at -7 and -6, it is
    // -8.
    const float bottom = std::min({view.min.y, seen[i - 1].y, seen[i].y}) - 1;
    const std::array column{Vec2(seen[i - 1].x, bottom), Vec2(seen[i].x, bottom), seen[i], seen[i - 1]};
    const Painter::Scope scope(painter);
    painter.Clip(column);
    painter.DrawTiled(soil, BoundsOf(column), soil.Bounds(), color);
  }
  for (const Stratum& stratum : strata) {
    for (size_t i = 1; i < seen.size(); ++i) DrawBand(painter, seen[i - 1], seen[i], stratum);
  }
}

void Parallax::Describe(Class<Parallax>& c) { c.Field("nearness", &Parallax::nearness); }

void Parallax::OnLateFrame() {
  const Vec2 lag = object().Parent()->Position() * nearness;
  const float tileWidth = Get<SpriteRenderer>()->sprite.Bounds().Size().x;
  // Whole tile widths are dropped from the sideways lag, as the picture repeats after each: with
  // tiles 8 wide, a lag of 21 becomes -3. The shift so stays within half a tile, however far the
  // parent goes. The height does not repeat and is taken in full.
  object().SetLocalPosition(rest_ - Vec2(std::remainder(lag.x, tileWidth), lag.y));
}

}  // namespace car
