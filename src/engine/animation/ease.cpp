/*
 * Maps a share of the time to a share of the way. `Eased` picks a gently starting shape and, where
 * the name asks for it, turns it round with `Out` or joins it to its mirror image with `InOut`.
 * The shapes need not be exact at 0 and 1, because `Eased` answers for the ends itself.
 */
#include "engine/animation/ease.h"

#include "engine/math.h"

namespace engine {
namespace {

// Each shape is written once, starting gently; `Out` and `InOut` derive the other two forms.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kOvershoot = 1.70158F;  // goes a tenth beyond
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Swings that grow towards 1. At 0 the formula gives about -0.0005, which `Eased` keeps out of its
// result.
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * kPi * 20 / 3); }

/// A ball's hops played backwards, each twice as long and four times as high as the one before.
float Bounce(float t) {
  // Hops with half widths 1, 2, 4 and 8 start at 0, 2, 6 and 14, so the last one peaks at 22,
  // where 8 * 8 / 64 = 1. For t = 0.5, time 11 lies in the hop from 6 to 14: 5 * 3 / 64 = 0.23.
  constexpr float kFirstHopHalves = 22;
  const float time = t * kFirstHopHalves;
  float half = 1;
  float start = 0;
  for (; time > start + 2 * half; half *= 2) start += 2 * half;
  return (time - start) * (start + 2 * half - time) / 64;
}

float Out(Shape shape, float t) { return 1 - shape(1 - t); }
float InOut(Shape shape, float t) { return t < 0.5F ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2; }

}  // namespace

std::vector<std::string_view> EnumNames(Ease /*ease*/) {
  // In the order of the enumerators.
  return {"linear",   "inSine",     "outSine", "inOutSine", "inQuad",    "outQuad",  "inOutQuad", "inCubic",
          "outCubic", "inOutCubic", "inBack",  "outBack",   "inOutBack", "inBounce", "outBounce", "outElastic"};
}

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return Sine(t);
    case Ease::kOutSine:
      return Out(Sine, t);
    case Ease::kInOutSine:
      return InOut(Sine, t);
    case Ease::kInQuad:
      return Quad(t);
    case Ease::kOutQuad:
      return Out(Quad, t);
    case Ease::kInOutQuad:
      return InOut(Quad, t);
    case Ease::kInCubic:
      return Cubic(t);
    case Ease::kOutCubic:
      return Out(Cubic, t);
    case Ease::kInOutCubic:
      return InOut(Cubic, t);
    case Ease::kInBack:
      return Back(t);
    case Ease::kOutBack:
      return Out(Back, t);
    case Ease::kInOutBack:
      return InOut(Back, t);
    case Ease::kInBounce:
      return Bounce(t);
    case Ease::kOutBounce:
      return Out(Bounce, t);
    case Ease::kOutElastic:
      return Out(Elastic, t);
  }
  return t;
}

}  // namespace engine
