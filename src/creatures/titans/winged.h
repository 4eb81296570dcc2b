/*
 * Gives a titan its wing skeleton and the calls that play clips on it; DescribeWings adds the
 * fields to the description of the class that inherits them.
 */
#pragma once

#include "engine/animation/skeleton.h"

namespace titans {

/// The wings of a titan, and their clips.
struct Winged {
  template <class Class>
  static void DescribeWings(Class& c) {
    c.Field("SkeletonAnimation", &Winged::SkeletonAnimation)
        .Field("foldWings", &Winged::foldWings)
        .Field("spreadWings", &Winged::spreadWings)
        .Field("Fly", &Winged::Fly)
        .Operation("FlyWings", &Winged::FlyWings);
  }

  void FoldWings() const { SkeletonAnimation->Play(foldWings, false); }
  void SpreadWings() const { SkeletonAnimation->Play(spreadWings, false); }
  void FlyWings() { SkeletonAnimation->Play(Fly, true); }
  /// Folds them after a while.
  engine::RoutineHandle FoldWings(float delay) const {
    // The skeleton runs the delay, and the lambda reads the clip name through this, so the name
    // set at that later moment is used.
    return SkeletonAnimation->After(delay, [this] { FoldWings(); });
  }

  engine::Ref<engine::Skeleton> SkeletonAnimation;
  std::string foldWings = "Fold";
  std::string spreadWings = "Spread";
  std::string Fly = "Fly";
};

}  // namespace titans
