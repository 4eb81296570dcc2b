#pragma once

#include <functional>

#include "engine/graphics/sprite.h"
#include "engine/scene/event.h"

namespace engine::ui {
class Image;
}

namespace controls {

/// Turns a press of the `Button` on its object into an action set in code, those bound in content, and a click.
/// A press that one button's actions hand on to another is still one press, and clicks once.
class ClickButton : public engine::Component {
 public:
  static void Describe(engine::Class<ClickButton>& c);
  void OnWake() override;

  /// An empty action keeps the one it has.
  virtual void SetupButton(std::function<void()> action);
  virtual void ButtonClicked();

  engine::Event<> onClick;
  std::function<void()> OnButtonClicked;

 protected:
  /// The click that answers a press: by default, the sandbox's.
  virtual void PlayClick();
  /// What follows the actions and the click: by default nothing.
  virtual void AfterClick() {}
};

/// A button with a selected and an unselected look.
class SelectableButton : public ClickButton {
 public:
  static void Describe(engine::Class<SelectableButton>& c);

  virtual void SetSelected();
  void SetUnSelected();
  void ShowSelected(bool isSelected) { isSelected ? SetSelected() : SetUnSelected(); }
  bool IsSelected() const;
  /// `targetImage`, or else the image on its own object.
  engine::Ref<engine::ui::Image> buttonImage() const;

  engine::Ref<engine::ui::Image> targetImage;
  engine::Sprite normal;
  engine::Sprite selected;
};

/// Lets the advertising front end, if there is one, show an interstitial that is due.
void OfferInterstitial();

/// A button that offers an interstitial after every press.
template <class Base>
class Advertising : public Base {
 protected:
  void AfterClick() override {
    Base::AfterClick();
    OfferInterstitial();
  }
};

}  // namespace controls
