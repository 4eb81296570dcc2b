#pragma once

#include <string_view>

#include "engine/math.h"

namespace engine {
class Object;
}

/// Diagnostics that stay silent unless their switch is on.
class GameDebugger {
 public:
  /// This run's switch, off at first.
  static bool& showDebug();

  static void Log(std::string_view context);
  static void LogError(std::string_view context);

  /// Puts it at the world's origin, unturned and unscaled.
  static void ResetTransformation(engine::Object& target);
  /// Shows a circle of that many straight lines for one frame.
  static void DrawCircle(engine::Vec2 position, float radius, int segments, engine::Color color);
};
