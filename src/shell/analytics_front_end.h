/*
 * Declares the component through which the game reports play, advertising and user properties.
 * Callers reach it by the static `instance`, which is empty until the first component has woken,
 * so they test it before a call. Apart from that reference it keeps no state, and its event
 * methods can be called in any order.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace services {
// Only used by reference here, so users of this header need not include the mediation service.
struct Impression;
}

/// One operation for each analytics event. The first to wake lasts for the whole run.
class AnalyticsFrontEnd : public engine::Component {
 public:
  /// Without one, events are not sent.
  static inline engine::Ref<AnalyticsFrontEnd> instance;

  static void Describe(engine::Class<AnalyticsFrontEnd>& c);
  void OnWake() override;
  /// It only goes when the game quits, and then reports the time spent.
  void OnDestroy() override;

  // --- Play ---
  void StartMode(const std::string& mode);
  // `level` is a number here; ItemUnlocked takes its level as text.
  void UsedByUser(const std::string& itemName, int level, const std::string& categories,
                  const std::string& itemLevelName);
  void ClickLowRate(bool maxRate);
  void ButtonClicked(const std::string& buttonName);
  void ItemUnlocked(const std::string& itemName, const std::string& itemLevel, const std::string& itemLevelName);
  void ItemUnlockedReward(const std::string& itemLevelName);
  void ClaimDaily(int day);
  void UIAppear(const std::string& screenName, const std::string& popupName);
  // `time_spent` is a whole number and is converted to text when sent.
  void LevelPassed(const std::string& level, int time_spent);
  void LevelFailed(const std::string& level, int time_spent);

  // --- Advertising ---
  void TrankingAdImpression(const std::string& adUnitId, const services::Impression& impression);
  void ShowIntersial(bool internet_available, const std::string& placement);
  void IntersialSuccess(const std::string& placement);
  void InterClicked();
  void ShowIntersialFailded();
  void ShowReward();
  // Not a richer form of the overload above: the two send events with different names. The same
  // holds for RewardSuccess.
  void ShowReward(bool internet_available, const std::string& placement);
  void RewardSuccess();
  void RewardSuccess(const std::string& placement, const std::string& result);
  void RewardClicked();
  void RewardFaild();
  void NativeApiCall();
  void NativeApiSuccess(const std::string& naviveID);
  void NativeFailed(const std::string& naviveID);
  /// `catelogy` becomes the parameter's name.
  void NativeClicked(const std::string& naviveID, const std::string& catelogy = "Click");

  // --- User properties ---
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
  // Properties are text, so the numeric setters convert first: level 12 is stored as "12".
  void setMaxLevel(int level) { SetUserProperty("level_max", std::to_string(level)); }
  void setLastLevel(int level) { setMaxLevel(level); }
  void lastPlacement(const std::string& placement) { SetUserProperty("last_placement", placement); }
  void totalIntertisal(int count) { SetUserProperty("total_interstitial_ads", std::to_string(count)); }
  void total_rewarded_ads(int count) { SetUserProperty("total_rewarded_ads", std::to_string(count)); }
};
