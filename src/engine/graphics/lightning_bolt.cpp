/*
 * Draws a jagged arc whose shape follows from the game time and its id alone, so that drawing the
 * same moment twice gives the same picture. Cast notes the time, and IsCasting measures the
 * duration from it. Draw builds the trunk by repeated halving, hangs the forks on its points, and
 * lays three lines along each path.
 */
#include "engine/graphics/lightning_bolt.h"

#include <random>

#include "engine/graphics/painter.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// The seed changes at this rate, so at normal speed a shape holds for three frames, and in a pause
// it stands.
constexpr double kShapesPerSecond = 20;
constexpr int kTrunkSegments = 16;
constexpr int kForkSegments = 4;
constexpr float kForkShare = 0.25F;
constexpr float kForkDegrees = 50;

/// Chance for looks alone: drawing from the game's generator would make a run depend on whether it is watched.
class Flicker {
 public:
  explicit Flicker(int64_t seed) : generator_(static_cast<uint32_t>(seed)) {}
  /// From -1 to 1.
  float Next() { return std::uniform_real_distribution<float>(-1, 1)(generator_); }

 private:
  std::mt19937 generator_;
};

/// Halves the way again and again, pushing each middle aside. `segments` is a power of two.
std::vector<Vec2> Zigzag(Vec2 from, Vec2 to, int segments, float jaggedness, Flicker& flicker) {
  // Steps of 8, 4, 2 and 1 set each inner point of 16 segments once, after both its neighbours at
  // that step.
  std::vector<Vec2> path(segments + 1, from);
  path.back() = to;
  Vec2 aside = (to - from).Perpendicular() * jaggedness;
  for (int step = segments / 2; step > 0; step /= 2, aside *= 0.7F) {
    for (int i = step; i < segments; i += 2 * step)
      path[i] = (path[i - step] + path[i + step]) / 2 + aside * flicker.Next();
  }
  return path;
}

void DrawArc(Painter& painter, const std::vector<Vec2>& path, float width, float endWidth, Color glow) {
  // Widest first, so that the core ends up on top of its glow.
  const std::pair<float, Color> layers[] = {
      {5, glow.WithAlpha(glow.a * 0.2F)}, {2.4F, glow.WithAlpha(glow.a * 0.8F)}, {1, Color().WithAlpha(glow.a)}};
  for (const auto& [spread, color] : layers) painter.DrawLine(path, {width * spread, color, endWidth * spread});
}

}  // namespace

void LightningBolt::Describe(Class<LightningBolt>& c) {
  c.Base<Renderer>()
      .Field("startObject", &LightningBolt::startObject)
      .Field("direction", &LightningBolt::direction)
      .Field("maxDistance", &LightningBolt::maxDistance)
      .Field("width", &LightningBolt::width)
      .Field("jaggedness", &LightningBolt::jaggedness)
      .Field("forks", &LightningBolt::forks, Within{0, 16})
      .Field("duration", &LightningBolt::duration)
      .Readout("isCasting", &LightningBolt::IsCasting)
      .Operation("Cast", &LightningBolt::Cast)
      .Operation("Stop", &LightningBolt::Stop);
}

LightningBolt::LightningBolt() {
  order = 50;
  color = {0.35F, 0.7F, 1, 1};
}

void LightningBolt::Cast() {
  casting_ = true;
  castAt_ = Now();
}

bool LightningBolt::IsCasting() const { return casting_ && (duration <= 0 || Now() - castAt_ < duration); }

void LightningBolt::Draw(Painter& painter, const Pose& pose) const {
  if (!IsCasting()) return;
  // The id is mixed in so that bolts with neighbouring ids differ at the same moment.
  Flicker flicker(static_cast<int64_t>(Now() * kShapesPerSecond) + (int64_t{Id()} << 16));
  const Vec2 start = startObject ? startObject->Position() : pose.position;
  const Vec2 reach = direction.Normalized() * maxDistance;
  // The trunk takes its random numbers first, so a change of `forks` leaves its shape alone.
  const std::vector<Vec2> trunk = Zigzag(start, start + reach, kTrunkSegments, jaggedness, flicker);
  for (int i = 0; i < forks; ++i) {
    // Three forks start at points 3, 6 and 9 of 16; the extra 2 in the divisor keeps them away
    // from the far end.
    const Vec2 root = trunk[(i + 1) * kTrunkSegments / (forks + 2)];
    const Vec2 tip = root + reach.Rotated(flicker.Next() * kForkDegrees) * kForkShare;
    DrawArc(painter, Zigzag(root, tip, kForkSegments, 2 * jaggedness, flicker), width / 2, 0, color);
  }
  DrawArc(painter, trunk, width, width / 2, color);
}

}  // namespace engine
