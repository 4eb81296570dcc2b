/*
 * Lights the chosen stars and keeps their number, which the button then passes to the store before
 * the screen closes.
 */
#include "controls/star_rating.h"

#include "engine/scene/describe.h"
#include "services/services.h"

namespace controls {

void StarRating::Describe(engine::Class<StarRating>& c) {
  c.Field("rateStars", &StarRating::rateStars)
      .Field("reviewStars", &StarRating::reviewStars)
      .Operation("RateStar", &StarRating::RateStar)
      .Operation("OpenReviewPage", &StarRating::OpenReviewPage)
      .Operation("Close", &StarRating::Close);
}

void StarRating::RateStar(int index) {
  // Places count from 0 and the kept number from 1: index 2 lights three stars and stores 3, and
  // -1 lights none.
  for (int place = 0; const auto& star : rateStars) star->SetActive(place++ <= index);
  reviewStars = index + 1;
}

void StarRating::OpenReviewPage() {
  services::Get().store->OpenPage(reviewStars);
  Close();
}

}  // namespace controls
