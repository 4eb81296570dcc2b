#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui

namespace controls {

class SelectableButton;

/// The menus' settings: two volumes, in decibels, on the audio tab, and the picture's detail on the video tab.
class SettingsScreen : public engine::Component {
 public:
  static constexpr const char* AUDIO_EFFECT = "AUDIO_EFFECT";
  static constexpr const char* AUDIO_BUTTON = "AUDIO_BUTTON";

  static void Describe(engine::Class<SettingsScreen>& c);
  /// The stored volumes, never above full: 0.
  static float audioEffectVolume();
  static float audioButtonVolume();
  /// Hands the stored volumes to the mixer.
  static void ApplySavedVolumes();
  void OnStart() override;

  void AudioSelect() { ShowTab(true); }
  void VideoSelect() { ShowTab(false); }
  void OnVolumeChanged();
  void OnButtonVomuleChanged();
  void SetLowDetail(bool low);
  void SaveSetting();
  void CloseSetting() { object().SetActive(false); }

  engine::Ref<engine::ui::Slider> fx;
  engine::Ref<engine::ui::Slider> button;
  engine::Ref<engine::ui::Toggle> lowDetail;
  engine::Ref<engine::Object> audioPanel;
  engine::Ref<engine::Object> videoPanel;
  engine::Ref<SelectableButton> audioButton;
  engine::Ref<SelectableButton> VideoButton;

 private:
  void ShowTab(bool audio);
};

}  // namespace controls

namespace Plovik {
class settingScreen : public controls::SettingsScreen {};
}  // namespace Plovik

namespace Kelmar {
class settingScreen : public controls::SettingsScreen {};
}  // namespace Kelmar
