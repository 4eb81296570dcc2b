#pragma once

#include "engine/scene/component.h"

/// Lets a tiled picture run.
class TilingMaterial3D : public engine::Component {
 public:
  static void Describe(engine::Class<TilingMaterial3D>& c);
  void OnFrame() override;

 private:
  /// An object with a tiled sprite renderer or image.
  engine::Ref<engine::Object> material;
  engine::Vec2 Direction;  // tiles a second
};
