#pragma once

#include "engine/scene/component.h"

/// One straight stretch of a laser's beam.
class lazerBeam : public engine::Component {
 public:
  static void Describe(engine::Class<lazerBeam>& c);

  void SetupBeam(engine::Vec2 start, engine::Vec2 end);

  /// Pictures that reach 4 units along +x from their pivots.
  std::vector<engine::Ref<engine::Object>> beams;
  /// Marks the end.
  engine::Ref<engine::Object> hit;
};
