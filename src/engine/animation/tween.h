#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

// A tween changes something over time, a little each frame after the routines, whether its target is active or not:
//
//   engine::TweenScale(object(), {1.5, 1.5}, 1).Eased(engine::Ease::kOutBack).OnComplete(this, [this] { Grown(); });
//
// It starts from the value it finds when its delay is over, so delays make sequences, and it dies with its target.
namespace engine {

namespace detail {
struct TweenState;
}

/// How a tween repeats: from the start again, back and forth, or adding the same change each time.
enum class Loop { kRestart, kYoyo, kIncremental };
inline std::vector<std::string_view> EnumNames(Loop) { return {"restart", "yoyo", "incremental"}; }

inline constexpr int kEndless = -1;

/// A handle to a tween. Dropping it does not stop the tween, and every call is harmless once that is over.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  /// `Ease::kOutQuad` unless set.
  Tween Eased(Ease ease) const;
  Tween Linear() const { return Eased(Ease::kLinear); }
  Tween Delay(float seconds) const;
  /// Plays `count` times in all, or `kEndless`. Each way of a yoyo counts as one.
  Tween Loops(int count, Loop manner = Loop::kRestart) const;
  /// Runs whatever the time scale.
  Tween Unscaled() const;
  /// Called after the last value is set, unless the tween was killed or `owner` (which may be none) is gone.
  Tween OnComplete(Component* owner, std::function<void()> action) const;

  /// True during its delay too.
  bool IsRunning() const;
  /// Stops it where it is, without completion.
  void Kill() const;

 private:
  std::weak_ptr<detail::TweenState> state_;
};

/// To a world position, or to one in the parent's space. Like all pose tweens, they teleport rigid bodies.
Tween TweenMove(Object& target, Vec2 to, float seconds);
Tween TweenLocalMove(Object& target, Vec2 to, float seconds);
/// Changes the local height alone.
Tween TweenLocalMoveY(Object& target, float to, float seconds);
/// Along a smooth curve from where it is through the world points, at an even pace.
Tween TweenPath(Object& target, std::vector<Vec2> points, float seconds);
Tween TweenScale(Object& target, Vec2 to, float seconds);
/// To a local angle, the shorter way round.
Tween TweenLocalRotate(Object& target, float degrees, float seconds);
/// Adds to the local angle, by any number of turns. A steady spin is
/// `TweenRotateBy(blade, 360, 1).Linear().Loops(kEndless, Loop::kIncremental)`.
Tween TweenRotateBy(Object& target, float degrees, float seconds);

/// For any component that describes a field "color".
Tween TweenColor(Component& target, Color to, float seconds);
/// For any component that describes a field "alpha", or else "color", whose alpha alone then changes.
Tween TweenFade(Component& target, float alpha, float seconds);

/// Kills the tweens of that object or component. Those of an object's components are not its own.
void KillTweens(const Entity& target);

/// For the runtime, once a frame.
void AdvanceTweens();

}  // namespace engine
