#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace controls {

/// Five stars to choose from, and a button that takes the choice to the store's page.
class StarRating : public engine::Component {
 public:
  static void Describe(engine::Class<StarRating>& c);
  void OnStart() override { RateStar(reviewStars - 1); }

  /// Lights the stars from 0 to `index`.
  void RateStar(int index);
  void OpenReviewPage();
  void Close() { object().SetActive(false); }

  std::vector<engine::Ref<engine::Object>> rateStars;
  int reviewStars = 5;
};

}  // namespace controls

namespace Plovik {
class RateScreen : public controls::StarRating {};
}  // namespace Plovik

namespace Kelmar {
class RateScreen : public controls::StarRating {};
}  // namespace Kelmar
