#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A picture, or without a sprite a plain rectangle of `color`.
class Image : public Graphic {
 public:
  static void Describe(Class<Image>& c);

  enum class Mode {
    /// Sliced when the sprite has a border, else stretched.
    kAuto,
    kSimple,
    /// As large as fits without distortion, centred: for icons. Without a sprite it draws nothing.
    kKeepAspect,
    /// The sprite's border keeps its size.
    kSliced,
    /// Repeated at its own size.
    kTiled,
  };
  /// From where it appears as `fillAmount` rises. Radial runs clockwise from the top.
  enum class Fill { kLeft, kRight, kBottom, kTop, kRadial };

  Sprite sprite;
  Mode mode = Mode::kAuto;
  Fill fill = Fill::kLeft;
  /// The share that is drawn, from 0 to 1.
  float fillAmount = 1;
  /// Shifts the tiles, in tiles.
  Vec2 tileOffset;

  void SetSprite(Sprite value) { sprite = value; }
  void SetFillAmount(float value) { fillAmount = value; }

  void Paint(Painter& painter, const Placement& placement, Color tint) const override;
  float OpacityAt(const Placement& placement, Vec2 pixel) const override;
};

inline std::vector<std::string_view> EnumNames(Image::Mode) {
  return {"auto", "simple", "keep-aspect", "sliced", "tiled"};
}
inline std::vector<std::string_view> EnumNames(Image::Fill) { return {"left", "right", "bottom", "top", "radial"}; }

}  // namespace engine::ui
