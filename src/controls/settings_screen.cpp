/*
 * Connects the settings' sliders, toggle and tabs to the mixer, the picture quality and the stored
 * preferences. Opening reads the values in use into the controls, and moving a control changes the
 * mixer or the quality at once. Volumes reach the preferences only through `SaveSetting`, and
 * `ApplySavedVolumes` brings them back to the mixer.
 */
#include "controls/settings_screen.h"

#include "controls/buttons.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/quality.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

using namespace engine;

namespace controls {
namespace {

// The mixer's names for the two volumes; the keys in the preferences are separate.
constexpr const char* kEffectsParameter = "fxVolume";
constexpr const char* kButtonsParameter = "buttonVolume";

// Caps what was stored: 6 becomes 0, while -12 stays -12.
float StoredVolume(const char* key) { return std::min(prefs::GetFloat(key), 0.0F); }

}  // namespace

void SettingsScreen::Describe(Class<SettingsScreen>& c) {
  c.Field("fx", &SettingsScreen::fx)
      .Field("button", &SettingsScreen::button)
      .Field("lowDetail", &SettingsScreen::lowDetail)
      .Field("audioPanel", &SettingsScreen::audioPanel)
      .Field("videoPanel", &SettingsScreen::videoPanel)
      .Field("audioButton", &SettingsScreen::audioButton)
      .Field("VideoButton", &SettingsScreen::VideoButton)
      .Operation("OnVolumeChanged", &SettingsScreen::OnVolumeChanged)
      .Operation("OnButtonVomuleChanged", &SettingsScreen::OnButtonVomuleChanged)
      .Operation("SetLowDetail", &SettingsScreen::SetLowDetail)
      .Operation("SaveSetting", &SettingsScreen::SaveSetting)
      .Operation("CloseSetting", &SettingsScreen::CloseSetting);
}

float SettingsScreen::audioEffectVolume() { return StoredVolume(AUDIO_EFFECT); }

float SettingsScreen::audioButtonVolume() { return StoredVolume(AUDIO_BUTTON); }

void SettingsScreen::ApplySavedVolumes() {
  SetMixerParameter(kEffectsParameter, audioEffectVolume());
  SetMixerParameter(kButtonsParameter, audioButtonVolume());
}

void SettingsScreen::OnStart() {
  audioButton->SetupButton([this] { AudioSelect(); });
  VideoButton->SetupButton([this] { VideoSelect(); });
  // Shows what the mixer has now rather than what is stored. Setting it without notice keeps
  // `OnVolumeChanged` from running just because the screen opened.
  fx->SetValueWithoutNotify(MixerParameter(kEffectsParameter));
  button->SetValueWithoutNotify(MixerParameter(kButtonsParameter));
  // Any number of halvings shows as on, but switching writes only 1 or 0, so a 2 does not come
  // back after turning it off and on.
  lowDetail->SetOnWithoutNotify(Quality().textureHalvings > 0);
  AudioSelect();
}

// Heard at once but not stored: closing without saving leaves the mixer at the new value and the
// preferences at the old one.
void SettingsScreen::OnVolumeChanged() { SetMixerParameter(kEffectsParameter, fx->value); }
void SettingsScreen::OnButtonVomuleChanged() { SetMixerParameter(kButtonsParameter, button->value); }
void SettingsScreen::SetLowDetail(bool low) { Quality().textureHalvings = low ? 1 : 0; }

void SettingsScreen::SaveSetting() {
  prefs::SetFloat(AUDIO_EFFECT, fx->value);
  prefs::SetFloat(AUDIO_BUTTON, button->value);
  CloseSetting();
}

// One flag drives both panels and both buttons, so exactly one tab is shown.
void SettingsScreen::ShowTab(bool audio) {
  audioPanel->SetActive(audio);
  videoPanel->SetActive(!audio);
  audioButton->ShowSelected(audio);
  VideoButton->ShowSelected(!audio);
}

}  // namespace controls
