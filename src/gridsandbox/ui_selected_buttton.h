#pragma once

#include "gridsandbox/button_click.h"

/// A button with a selected and a normal look, and a "new" badge that goes for good when it is first selected.
/// The badge is remembered under the button's name.
class UISelectedButtton : public ButtonClick {
 public:
  static void Describe(engine::Class<UISelectedButtton>& c);

  void SetupButton(std::function<void()> action) override;
  void SetSelected();
  void SetUnSelected();
  void ShowSelected(bool isSelected) { isSelected ? SetSelected() : SetUnSelected(); }
  bool IsSelected() const { return selected_; }
  /// `targetImage`, or else the image on its own object.
  engine::Ref<engine::ui::Image> buttonImage() const;

  engine::Ref<engine::ui::Image> targetImage;
  engine::Sprite normal;
  engine::Sprite selected;
  bool New = false;
  engine::Ref<engine::Object> iconNew;

 private:
  bool HasBadge() const;

  bool selected_ = false;
};
