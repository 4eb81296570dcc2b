/*
 * Switches the mixer between normal and silent volume and keeps the choice in the preferences. No
 * copy is held here: a press saves the flipped value, and Changed reads it back for icon and
 * volume alike.
 */
#include "shell/start/setting_panel_controller.h"

#include "engine/audio/mixer.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "gridsandbox/button_click.h"

using namespace engine;

namespace {

constexpr const char* kMuteKey = "mute";
constexpr float kSilentDecibels = -80;

}  // namespace

void SettingPanelController::Describe(Class<SettingPanelController>& c) {
  using Self = SettingPanelController;
  c.Field("visibleImg", &Self::visibleImg)
      .Field("soundOn", &Self::soundOn)
      .Field("soundOff", &Self::soundOff)
      .Field("soundChangeButton", &Self::soundChangeButton)
      .Operation("OnSoundButtonClicked", &Self::OnSoundButtonClicked);
}

void SettingPanelController::OnStart() {
  soundChangeButton->SetupButton([this] { OnSoundButtonClicked(); });
}

bool SettingPanelController::isSoundOn() { return prefs::GetInt(kMuteKey) <= 0; }

void SettingPanelController::OnSoundButtonClicked() {
  // Saved before Changed, which reads the preference: a stored 0 becomes 1, and the volume goes to
  // -80.
  prefs::SetInt(kMuteKey, isSoundOn() ? 1 : 0);
  Changed();
}

void SettingPanelController::Changed() {
  visibleImg->sprite = isSoundOn() ? soundOff : soundOn;
  SetMixerParameter("volume", isSoundOn() ? 0 : kSilentDecibels);
}
