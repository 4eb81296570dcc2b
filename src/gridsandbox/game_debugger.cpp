/*
 * Offers log calls that obey one shared switch, and two scene helpers that do not consult it.
 * Callers turn the switch through the reference that showDebug returns.
 */
#include "gridsandbox/game_debugger.h"

#include "engine/graphics/line_renderer.h"
#include "engine/log.h"
#include "engine/per_run.h"

using namespace engine;

namespace {

struct DebugSwitch {
  bool on = false;
};

constexpr int kMarkerOrder = 100;

}  // namespace

bool& GameDebugger::showDebug() { return PerRun<DebugSwitch>().on; }

void GameDebugger::Log(std::string_view context) {
  if (showDebug()) LogInfo(context);
}

void GameDebugger::LogError(std::string_view context) {
  // The qualifier matters: a bare LogError would find this method and call itself.
  if (showDebug()) engine::LogError(context);
}

void GameDebugger::ResetTransformation(Object& target) {
  target.SetLocalPose({});
  // The local pose is relative to the parent, so the world position is set separately afterwards.
  target.SetPosition({});
}

void GameDebugger::DrawCircle(Vec2 position, float radius, int segments, Color color) {
  if (radius <= 0 || segments <= 0) return;
  const auto line = Object::Create("Debug circle")->Add<LineRenderer>();
  line->color = color;
  line->order = kMarkerOrder;
  line->loop = true;
  for (int i = 0; i < segments; ++i) {
    // Four segments give points at 0, 90, 180 and 270 degrees; the loop flag draws the closing
    // line.
    line->points.push_back(position + Vec2::FromAngle(360.0F * static_cast<float>(i) / segments) * radius);
  }
  line->object().Destroy();
}
