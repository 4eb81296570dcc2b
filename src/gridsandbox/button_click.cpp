/*
 * Fills in the click button's hooks with a sound, an advert offer and an analytics entry, logged
 * under the name its object has at that moment.
 */
#include "gridsandbox/button_click.h"

#include "engine/scene/describe.h"
#include "shell/ads/ads_intergration.h"
#include "shell/analytics_front_end.h"
#include "shell/sound_player.h"

void ButtonClick::Describe(engine::Class<ButtonClick>& c) {
  c.Base<ClickButton>()
      .Field("buttonName", &ButtonClick::buttonName)
      .Field("igroneInterAds", &ButtonClick::igroneInterAds);
}

void ButtonClick::OnWake() {
  ClickButton::OnWake();
  buttonName = object().name;
}

void ButtonClick::PlayClick() {
  if (SoundPlayer::Exists()) SoundPlayer::Instance()->ButtonClickSound();
}

void ButtonClick::AfterClick() {
  // The flag skips only the offer; the click is logged either way.
  if (!igroneInterAds) shell::OfferInterstitial();
  // A cell is often named after its creation, and so after it woke.
  buttonName = object().name;
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ButtonClicked(buttonName);
}
