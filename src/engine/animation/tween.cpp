/*
 * Changes positions, angles, scales and component fields over time. Each factory function hands
 * `Start` a `begin` function, and `Start` puts a shared `TweenState` in a per-run list that owns
 * it, while `Tween` handles only watch it. `AdvanceTweens` walks the list and lets `Advance` call
 * `begin` once the delay is over, which reads the start value and returns the setter. From then on
 * each step turns elapsed time into an eased share for that setter. Ending a tween only marks it
 * `over`; the list is pruned after the walk.
 */
#include "engine/animation/tween.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/scene/cover.h"
#include "engine/scene/describe.h"

namespace engine {

/// Sets the target to a share of the way, which eases and incremental loops take beyond 0 to 1.
using Setter = std::function<void(double share)>;

struct detail::TweenState {
  Ref<const Entity> target;
  /// Called when the delay is over, so that it sees the value to start from.
  std::function<Setter()> begin;
  // Empty until `Advance` fills it from `begin`, and kept for all loops, so every pass shares one
  // start value.
  Setter set;
  std::function<void()> onComplete;
  float seconds = 0;
  float delay = 0;
  // Includes the delay, which `Advance` subtracts.
  double elapsed = 0;
  Ease ease = Ease::kOutQuad;
  int loops = 1;
  Loop manner = Loop::kRestart;
  bool unscaled = false;
  bool over = false;

  bool IsRunning() const { return !over && target; }
};

namespace {

using detail::TweenState;

/// Keeps rounding from costing a tween an extra frame.
constexpr double kTimeSlack = 1e-5;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> all;
};

Tween Start(const Entity& target, float seconds, std::function<Setter()> begin) {
  auto state = std::make_shared<TweenState>();
  state->target = &target;
  // `Advance` divides by this, so a duration of zero or less becomes a tiny one.
  state->seconds = std::max(seconds, static_cast<float>(kTimeSlack));
  state->begin = std::move(begin);
  PerRun<Tweens>().all.push_back(state);
  return Tween(state);
}

/// Not clamped, and exact at both ends.
template <class T>
T Mix(T from, T to, double share) {
  // Adding the full difference could round to something just off `to`, hence the special case.
  // Beyond 1 it overshoots: from 2 to 4 at share 1.5 gives 5.
  return share == 1 ? to : from + (to - from) * static_cast<float>(share);
}

Tween TweenPoint(Object& target, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Vec2 to, float seconds) {
  // The captured reference relies on `AdvanceTweens` checking that the target still exists before
  // each step.
  return Start(target, seconds, [=, &target]() -> Setter {
    return [=, &target, from = (target.*get)()](double share) { (target.*set)(Mix(from, to, share)); };
  });
}

/// `turnFrom` gives the degrees to turn, from the angle found at the start.
Tween TweenAngle(Object& target, float seconds, std::function<float(float)> turnFrom) {
  return Start(target, seconds, [=, &target]() -> Setter {
    const float from = target.LocalAngle();
    // The turn is settled once, at the start. `remainder` keeps the angle within -180 to 180: from
    // 170 with a turn of 90, the end is 260, stored as -100.
    return [=, &target, turn = turnFrom(from)](double share) {
      // Endless spins would lose precision if their turns added up.
      target.SetLocalAngle(static_cast<float>(std::remainder(from + turn * share, 360)));
    };
  });
}

/// `between` gives the field's value from the one found at the start and the share.
template <class T>
Tween TweenField(Component& target, std::string_view name, float seconds, std::function<T(T, float)> between) {
  // Looked up when the tween is made, so a missing field is logged at once and the caller gets an
  // empty handle, on which every call does nothing.
  const FieldInfo* field = target.classInfo().FindField(name);
  if (field == nullptr) {
    LogError(fmt::format("{} on {} has no \"{}\" to tween", target.classInfo().name, target.object().Path(), name));
    return {};
  }
  return Start(target, seconds, [=, &target]() -> Setter {
    return [=, &target, from = FromValue<T>(field->Write(&target))](double share) {
      // `Write` above takes the value out of the component and `Read` puts one in. The component
      // is then told, as it may depend on the field.
      field->Read(&target, ToValue(between(from, static_cast<float>(share))), {});
      target.OnFieldsChanged();
    };
  });
}

/// A Catmull-Rom curve through the points, as short straight pieces.
std::vector<Vec2> SmoothThrough(const std::vector<Vec2>& points) {
  // Needs at least one point. Each span adds its start and nine points inside it, and its end
  // comes from the next span or the final push: 3 points make 2 * 10 + 1 = 21.
  constexpr int kPiecesPerSpan = 10;
  std::vector<Vec2> line;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // The first and last spans lack an outer neighbour, so the end point stands in for it.
    const Vec2 a = points[i == 0 ? 0 : i - 1];
    const Vec2 b = points[i];
    const Vec2 c = points[i + 1];
    const Vec2 d = points[std::min(i + 2, points.size() - 1)];
    for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerSpan;
      line.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * t) * t) * (t / 2));
    }
  }
  line.push_back(points.back());
  return line;
}

// Goes by length and not by index, which keeps the pace even where points are unevenly spaced.
// With pieces of 3 and 1, share 0.875 is a way of 3.5: past the first piece and halfway along the
// second. Shares of 1 and above give the last point.
Vec2 AlongLine(const std::vector<Vec2>& line, float share) {
  float way = 0;
  for (size_t i = 1; i < line.size(); ++i) way += Distance(line[i - 1], line[i]);
  way *= share;
  for (size_t i = 1; i < line.size() && share < 1; ++i) {
    const float piece = Distance(line[i - 1], line[i]);
    if (way < piece) return Lerp(line[i - 1], line[i], InverseLerp(0, piece, way));
    way -= piece;
  }
  return line.back();
}

void Advance(TweenState& tween) {
  const float frame = tween.unscaled ? kFrameSeconds : FrameTime();
  // Without time passing, not even the start value is read.
  if (frame == 0) return;
  tween.elapsed += frame;
  const double time = tween.elapsed - tween.delay;
  // A frame that lands on the end of the delay still waits. So when one tween lasts 1 second and
  // another is delayed by 1, the first sets its last value before the second reads its start, one
  // frame later.
  if (tween.delay > 0 && time < kTimeSlack) return;
  if (!tween.set) tween.set = tween.begin();

  const bool done = tween.loops != kEndless && time + kTimeSlack >= static_cast<double>(tween.seconds) * tween.loops;
  // With 2 seconds a pass, time 5 gives 2.5 passes: pass 2, halfway through. A finished tween
  // counts as at the end of its last pass, since `floor` would put it at the start of another and
  // snap the target back.
  const double passes = done ? tween.loops : time / tween.seconds;
  const double pass = done ? passes - 1 : std::floor(passes);
  const auto within = static_cast<float>(passes - pass);
  const bool backwards = tween.manner == Loop::kYoyo && std::fmod(pass, 2) == 1;
  // Odd passes of a yoyo run the share from 1 to 0, so two loops end where they began. Incremental
  // loops add the finished passes: pass 2 at an eased 0.5 gives 2.5.
  tween.set(Eased(tween.ease, backwards ? 1 - within : within) + (tween.manner == Loop::kIncremental ? pass : 0));

  // The setter may have killed the tween, which must then not complete. `over` is set before the
  // callback, so the handle already reads as not running inside it.
  if (!done || tween.over) return;
  tween.over = true;
  if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  // A default handle, or one whose state has left the list, locks to null and the call does
  // nothing.
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0F);
  return *this;
}

Tween Tween::Loops(int count, Loop manner) const {
  if (const auto state = state_.lock()) {
    // Any negative count means endless, and 0 is raised to 1.
    state->loops = count < 0 ? kEndless : std::max(count, 1);
    state->manner = manner;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (const auto state = state_.lock()) state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Component* owner, std::function<void()> action) const {
  if (const auto state = state_.lock(); state && !state->over) {
    // An empty `owner` could mean that none was given or that it is gone, so `owned` remembers
    // which.
    state->onComplete = [owned = owner != nullptr, owner = Ref<Component>(owner), action = std::move(action)] {
      if (!owned || owner) Guarded(owner, action);
    };
  }
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->over = true;
}

Tween TweenMove(Object& target, Vec2 to, float seconds) {
  return TweenPoint(target, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenLocalMove(Object& target, Vec2 to, float seconds) {
  return TweenPoint(target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenLocalMoveY(Object& target, float to, float seconds) {
  return Start(target, seconds, [to, &target]() -> Setter {
    return [to, &target, from = target.LocalPosition().y](double share) {
      // Reads x afresh at each step, so other code can move the object sideways meanwhile.
      target.SetLocalPosition({target.LocalPosition().x, Mix(from, to, share)});
    };
  });
}

Tween TweenPath(Object& target, std::vector<Vec2> points, float seconds) {
  return Start(target, seconds, [&target, points = std::move(points)]() mutable -> Setter {
    // Puts the current position first unless the path already starts there, which also ensures
    // that `SmoothThrough` gets a point.
    if (points.empty() || points.front() != target.Position()) points.insert(points.begin(), target.Position());
    return [&target, line = SmoothThrough(points)](double share) {
      target.SetPosition(AlongLine(line, static_cast<float>(share)));
    };
  });
}

Tween TweenScale(Object& target, Vec2 to, float seconds) {
  return TweenPoint(target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenLocalRotate(Object& target, float degrees, float seconds) {
  return TweenAngle(target, seconds, [degrees](float from) { return DeltaAngle(from, degrees); });
}

Tween TweenRotateBy(Object& target, float degrees, float seconds) {
  return TweenAngle(target, seconds, [degrees](float /*from*/) { return degrees; });
}

Tween TweenColor(Component& target, Color to, float seconds) {
  return TweenField<Color>(target, "color", seconds, [to](Color from, float share) { return Lerp(from, to, share); });
}

Tween TweenFade(Component& target, float alpha, float seconds) {
  if (target.classInfo().FindField("alpha") != nullptr) {
    return TweenField<float>(target, "alpha", seconds,
                             [alpha](float from, float share) { return Lerp(from, alpha, share); });
  }
  return TweenField<Color>(target, "color", seconds,
                           [alpha](Color from, float share) { return from.WithAlpha(Lerp(from.a, alpha, share)); });
}

void KillTweens(const Entity& target) {
  for (const auto& tween : PerRun<Tweens>().all) {
    // Only marks them, because this may be called from a callback while `AdvanceTweens` is walking
    // the list.
    if (tween->target == &target) tween->over = true;
  }
}

void AdvanceTweens() {
  auto& all = PerRun<Tweens>().all;
  // Tweens started by callbacks begin with the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // Refers to the state and not to the list's element, since a callback that starts a tween can
    // make the vector reallocate.
    TweenState& tween = *all[i];
    // `IsRunning` comes first because it checks that the target exists before it is dereferenced.
    if (!tween.IsRunning() || StandsStill(*tween.target)) continue;
    try {
      Advance(tween);
    } catch (...) {
      // An exception ends this tween alone, and the rest still advance.
      tween.over = true;
      detail::ReportFailure(dynamic_cast<const Component*>(tween.target.get()));
    }
  }
  std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
