#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text.h"

namespace engine {

/// A text in the world, such as a damage number or a sign. See text.h for markup.
class TextRenderer : public Renderer {
 public:
  static void Describe(Class<TextRenderer>& c);

  std::string text;
  /// The height of the type. All lengths are in local units.
  float size = 0.4F;
  /// Which part of the text lies at the object's position.
  TextAlign align = TextAlign::kCenter;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  /// Lines break to fit this width; 0 means never.
  float wrapWidth = 0;
  float outlineWidth = 0;
  Color outlineColor = TextStyle().outlineColor;

  void Draw(Painter& painter, const Pose& pose) const override;
};

}  // namespace engine
