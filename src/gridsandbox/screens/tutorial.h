#pragma once

#include "core/singleton.h"
#include "gridsandbox/button_click.h"

class PopupNewCharacter;

enum class TutorialClickType { ClickButton, SingleTouch };
inline std::vector<std::string_view> EnumNames(TutorialClickType) { return {"ClickButton", "SingleTouch"}; }

/// One step of the tutorial. Pressing it presses the real button beneath it, or taps a point of the room.
class TutorialButton : public ButtonClick {
 public:
  static void Describe(engine::Class<TutorialButton>& c);

  void OnEnable() override;
  /// A step that taps stays over its point, whatever the window's size.
  void OnLateFrame() override;
  void TutorialButtonClicked();

  TutorialClickType action = TutorialClickType::ClickButton;
  engine::Vec2 worldPosition;
};

/// Leads a new player through a fixed row of steps, once.
class TutorialController : public Singleton<TutorialController> {
 public:
  static constexpr const char* HAS_SHOW_TUTORIAL = "HAS_SHOW_TUTORIAL";

  static void Describe(engine::Class<TutorialController>& c);
  static bool hasShowTutorial();

  void OnEnable() override { Run(Open()); }

  void AddStep();
  void DisableNativeTest() { ShowNatives(false); }
  void ShowNativeTest() { ShowNatives(true); }

  engine::Ref<PopupNewCharacter> popupNewCharacter;
  /// The steps, in order.
  std::vector<engine::Ref<engine::Object>> totalButtons;
  engine::Ref<engine::Object> LeftTutorialPanel;
  engine::Ref<engine::Object> RightTutorialPanel;
  engine::Ref<engine::Object> TutorialPanel;
  int currentStep = 0;
  /// Holders of native advertisements, which keep out of the tutorial's way.
  engine::Ref<engine::Object> NativeTest;
  engine::Ref<engine::Object> Native300;

 private:
  engine::Routine Open();
  /// While the overlay shows, the player's own taps place nothing.
  void ShowOverlay(bool shown);
  void ShowNatives(bool shown);
};
