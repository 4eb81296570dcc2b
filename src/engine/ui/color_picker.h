#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Frame;
class Image;

/// Picks a colour on a square of saturation and brightness and a strip of hues.
class ColorPicker : public Control, public DragHandler {
 public:
  static void Describe(Class<ColorPicker>& c);

  /// Picking keeps its alpha.
  Color color;
  /// Tinted with the hue; saturation rises to the right and brightness upward.
  Ref<Image> square;
  /// Hues run upward.
  Ref<Frame> strip;
  /// Children of the square and the strip that mark the choice, and a swatch of it. Each may be none.
  Ref<Frame> squareMarker;
  Ref<Frame> stripMarker;
  Ref<Image> preview;
  Event<Color> onColorChanged;

  /// Raises `onColorChanged` if that changes the colour.
  void SetColor(Color value);
  void SetColorWithoutNotify(Color value);

  void OnEnable() override { SetColorWithoutNotify(color); }
  void OnFieldsChanged() override { SetColorWithoutNotify(color); }
  bool DragsAtOnce() const override { return true; }
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 private:
  enum class Area { kNone, kSquare, kStrip };

  void ShowColor();

  // Kept beside `color`, since greys have no hue to return to.
  float hue_ = 0;
  Vec2 shade_;
  Area held_ = Area::kNone;
};

}  // namespace engine::ui
