/*
 * Fills a line renderer with one random path as the component starts, and does not update it
 * afterwards. The ranges and distances are packed into a WanderArea for WanderingPath, which
 * builds the points from the object's position; the object must carry a LineRenderer.
 */
#include "gridsandbox/bombs/rocket_bullet_random_path.h"

#include "engine/graphics/line_renderer.h"
#include "engine/scene/describe.h"
#include "weapons/wandering_path.h"

using namespace engine;

void RocketBulletRandomPath::Describe(Class<RocketBulletRandomPath>& c) {
  using Self = RocketBulletRandomPath;
  c.Field("resolution", &Self::resolution, Within{1, 1000})
      .Field("totalPoint", &Self::totalPoint, Within{1, 64})
      .Field("XRange", &Self::XRange)
      .Field("YRange", &Self::YRange)
      .Field("minDisTance", &Self::minDisTance)
      .Field("maxDistance", &Self::maxDistance);
}

void RocketBulletRandomPath::OnStart() {
  const weapons::WanderArea area{XRange, YRange, minDisTance, maxDistance};
  Get<LineRenderer>()->points = weapons::WanderingPath(Position(), totalPoint, resolution, area);
}
