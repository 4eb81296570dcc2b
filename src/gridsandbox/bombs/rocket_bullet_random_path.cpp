#include "gridsandbox/bombs/rocket_bullet_random_path.h"

#include "engine/graphics/line_renderer.h"
#include "engine/scene/describe.h"
#include "weapons/wandering_path.h"

using namespace engine;

void RocketBulletRandomPath::Describe(Class<RocketBulletRandomPath>& c) {
  c.Field("resolution", &RocketBulletRandomPath::resolution).Field("totalPoint", &RocketBulletRandomPath::totalPoint);
}

void RocketBulletRandomPath::OnStart() {
  constexpr weapons::WanderArea kArea{.XRange = 5, .YRange = 5, .minDisTance = 2};
  Get<LineRenderer>()->points = weapons::WanderingPath(Position(), totalPoint, resolution, kArea);
}
