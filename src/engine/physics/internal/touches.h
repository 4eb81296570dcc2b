#pragma once

#include <unordered_map>

#include "engine/physics/contact.h"
#include "engine/physics/internal/piece.h"

namespace engine::physics {

class Shape;
class Space;

/// The pairs of colliders that touch, or overlap as triggers, and whose objects care. They are gathered during and
/// after the solver's step and told afterwards. Pairs that nobody listens to are not kept.
class Touches {
 public:
  void BeforeStep();
  /// Takes note of a contact that is about to be solved, or with an impulse of one that has been.
  void Record(b2Contact& contact, const b2ContactImpulse* impulse);
  /// Finds the triggers' overlaps and the pairs that have parted.
  void AfterStep(const Space& space);
  void Deliver();
  /// Ends the shape's pairs, and tells both sides at once.
  void EndAll(Shape& shape);

 private:
  static constexpr size_t kMostPoints = 6;
  using Key = uint64_t;
  enum class Phase { kBegin, kStay, kEnd };

  /// Everything is as the first, older, shape sees it.
  struct Touch {
    std::array<Shape*, 2> shapes{};
    bool trigger = false;
    /// Whether each side has been told of the beginning.
    std::array<bool, 2> told{};
    int64_t lastStep = -1;
    Vec2 relativeVelocity;
    size_t pointCount = 0;
    std::array<ContactPoint, kMostPoints> points;
    /// Which of the solver's points each one is.
    std::array<const b2ManifoldPoint*, kMostPoints> sources{};

    /// Keeps the points, but without speed or impulse.
    void Calm();
  };

  void FindOverlaps(const Space& space, Shape& trigger);
  static Key KeyOf(const Shape& a, const Shape& b, bool trigger);
  /// The pair's entry, listed for this step's delivery.
  Touch& See(Shape& a, Shape& b, bool trigger);
  static bool IsStillResting(const Touch& touch);
  void Continue(Key key);
  void End(Key key);
  static void Tell(const Touch& touch, size_t side, Phase phase);

  std::unordered_map<Key, Touch> touches_;
  std::vector<Key> seen_;
  std::vector<Key> parted_;
  int64_t step_ = 0;
};

}  // namespace engine::physics
