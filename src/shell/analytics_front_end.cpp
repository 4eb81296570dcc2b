/*
 * Turns calls from the game into named analytics events and user properties. The event methods
 * build a list of parameters and pass it to Send, which hands it to the analytics service at once;
 * nothing is queued or stored here. The first component to wake becomes `instance` and survives
 * scene changes, and later ones remove themselves. Event and parameter names go out exactly as
 * spelled, so correcting a spelling would start a new name in the reports.
 */
#include "shell/analytics_front_end.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene/describe.h"
#include "services/mediation.h"
#include "services/services.h"

namespace {

using std::string;

// The default covers events that are a name alone, such as InterClicked.
void Send(const string& event, const std::vector<services::Parameter>& parameters = {}) {
  services::Get().analytics->LogEvent(event, parameters);
}

// Truth values travel as text with a capital letter; another spelling would count as a different
// value.
string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

// ShowReward and RewardSuccess each have two overloads, and a bare member pointer would be
// ambiguous. The casts choose the ones with parameters.
void AnalyticsFrontEnd::Describe(engine::Class<AnalyticsFrontEnd>& c) {
  using Self = AnalyticsFrontEnd;
  // The events that the game does not send by itself are left to content.
  c.Operation("ClickLowRate", &Self::ClickLowRate)
      .Operation("ShowReward", static_cast<void (Self::*)(bool, const string&)>(&Self::ShowReward))
      .Operation("RewardSuccess", static_cast<void (Self::*)(const string&, const string&)>(&Self::RewardSuccess))
      .Operation("UIAppear", &Self::UIAppear)
      .Operation("LevelPassed", &Self::LevelPassed)
      .Operation("LevelFailed", &Self::LevelFailed)
      .Operation("IntersialSuccess", &Self::IntersialSuccess)
      .Operation("SetUserProperty", &Self::SetUserProperty)
      .Operation("setMaxLevel", &Self::setMaxLevel)
      .Operation("setLastLevel", &Self::setLastLevel)
      .Operation("lastPlacement", &Self::lastPlacement)
      .Operation("totalIntertisal", &Self::totalIntertisal)
      .Operation("total_rewarded_ads", &Self::total_rewarded_ads);
}

void AnalyticsFrontEnd::OnWake() {
  // A duplicate destroys its own object and leaves before touching `instance`, so the first one
  // stays in charge.
  if (instance) return object().Destroy();
  instance = this;
  object().KeepAcrossScenes();
}

void AnalyticsFrontEnd::OnDestroy() {
  // The test keeps a duplicate that OnWake removed from reporting a time of its own. The clock is
  // the unscaled one, so a slowed or paused game time does not shorten the result.
  if (instance == this) Send("userSpentTime", {{"time", engine::UnscaledNow()}});
}

void AnalyticsFrontEnd::StartMode(const string& mode) { Send("start_mode", {{"mode", mode}}); }

void AnalyticsFrontEnd::UsedByUser(const string& itemName, int level, const string& categories,
                                   const string& itemLevelName) {
  // The level is sent as a 64-bit whole number here, while ItemUnlocked sends the parameter of the
  // same name as text.
  Send("usedByUser", {{"itemName", itemName},
                      {"itemlevel", int64_t{level}},
                      {"itemCategories", categories},
                      {"itemLevelName", itemLevelName}});
}

// Shares its event name with UsedByUser and is told apart by the parameter `Rate`. ClaimDaily does
// the same with ItemUnlockedReward, through `ItemDaily`.
void AnalyticsFrontEnd::ClickLowRate(bool maxRate) { Send("usedByUser", {{"Rate", Truth(maxRate)}}); }
void AnalyticsFrontEnd::ButtonClicked(const string& buttonName) { Send("buttonClicked", {{"buttonName", buttonName}}); }

void AnalyticsFrontEnd::ItemUnlocked(const string& itemName, const string& itemLevel, const string& itemLevelName) {
  Send("ItemUnlocked", {{"itemName", itemName}, {"itemlevel", itemLevel}, {"itemLevelName", itemLevelName}});
}

void AnalyticsFrontEnd::ItemUnlockedReward(const string& itemLevelName) {
  Send("ItemUnlockedReward", {{"itemLevelName", itemLevelName}});
}

void AnalyticsFrontEnd::ClaimDaily(int day) { Send("ItemUnlockedReward", {{"ItemDaily", int64_t{day}}}); }

void AnalyticsFrontEnd::UIAppear(const string& screenName, const string& popupName) {
  Send("ui_appear", {{"screen_name", screenName}, {"name", popupName}});
}

void AnalyticsFrontEnd::LevelPassed(const string& level, int time_spent) {
  // The time goes out as decimal text, not as a number: 75 becomes "75". LevelFailed does the
  // same, so the two can be compared.
  Send("level_passed", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}

void AnalyticsFrontEnd::LevelFailed(const string& level, int time_spent) {
  // The blank belongs to the name that reports are keyed by.
  Send("level_failed ", {{"level", level}, {"time_spent", std::to_string(time_spent)}});
}

// The platform name comes from the settings, the rest from the impression. The revenue is passed
// on unconverted under a fixed currency, so it must already be in US dollars.
void AnalyticsFrontEnd::TrankingAdImpression(const string& adUnitId, const services::Impression& impression) {
  Send("ad_impression", {{"ad_platform", services::Get().settings.platformName},
                         {"ad_source", impression.networkName},
                         {"ad_unit_name", adUnitId},
                         {"ad_format", impression.format},
                         {"value", impression.revenue},
                         {"currency", "USD"}});
}

void AnalyticsFrontEnd::ShowIntersial(bool internet_available, const string& placement) {
  Send("show_interstitial_ads", {{"internet_available", Truth(internet_available)}, {"placement", placement}});
}

void AnalyticsFrontEnd::IntersialSuccess(const string& placement) {
  Send("interstitial_ads_success", {{"placement", placement}});
}

void AnalyticsFrontEnd::InterClicked() { Send("InterClicked"); }
void AnalyticsFrontEnd::ShowIntersialFailded() { Send("ShowIntersialFailded"); }
void AnalyticsFrontEnd::ShowReward() { Send("ShowReward"); }

// A separate event from the one without parameters: this sends `show_rewarded_ads`, the other
// `ShowReward`.
void AnalyticsFrontEnd::ShowReward(bool internet_available, const string& placement) {
  Send("show_rewarded_ads", {{"internet_available", Truth(internet_available)}, {"placement", placement}});
}

void AnalyticsFrontEnd::RewardSuccess() { Send("RewardSuccess"); }

void AnalyticsFrontEnd::RewardSuccess(const string& placement, const string& result) {
  // `result` is free text that is passed on as given.
  Send("rewarded_ads_success", {{"placement", placement}, {"result", result}});
}

void AnalyticsFrontEnd::RewardClicked() { Send("RewardClicked"); }
void AnalyticsFrontEnd::RewardFaild() { Send("RewardFaild"); }
void AnalyticsFrontEnd::NativeApiCall() { Send("NativeApiCall"); }
void AnalyticsFrontEnd::NativeApiSuccess(const string& naviveID) { Send("NativeApiSuccess", {{"Success", naviveID}}); }
void AnalyticsFrontEnd::NativeFailed(const string& naviveID) { Send("NativeFailed", {{"loadFaile", naviveID}}); }

void AnalyticsFrontEnd::NativeClicked(const string& naviveID, const string& catelogy) {
  // The unit is the value and `catelogy` the key: called with "a" alone it sends Click = a, with
  // "a" and "Shop" it sends Shop = a.
  Send("NativeClicked", {{catelogy, naviveID}});
}

// The setters in the header end here. The log line shows the value in full, so nothing private
// belongs in a property.
void AnalyticsFrontEnd::SetUserProperty(const string& propertyName, const string& propertyValue) {
  services::Get().analytics->SetUserProperty(propertyName, propertyValue);
  engine::LogInfo(fmt::format("User property '{}' set to '{}'.", propertyName, propertyValue));
}
