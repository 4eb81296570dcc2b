#pragma once

#include <array>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "engine/value.h"
#include "services/ad_format.h"

namespace services {

/// What the services need to know of one advertising network.
struct NetworkSettings {
  /// Names the network in revenue records.
  std::string source;
  ByFormat<std::string> units;
};

/// Outcomes that the local services act out.
struct Simulation {
  ByFormat<bool> noFill;
  ByFormat<bool> failedDisplay;
  bool offline = false;
  bool updateAvailable = false;
};

/// A remote value that the game reads as a whole number, and the range that it must lie in to be used. Any other value
/// is named in a warning, without the value, and the default is kept.
struct RemoteNumberKey {
  std::string_view name;
  int least = 0;
  int most = 0;
};

namespace remote {

inline constexpr int kNoLimit = std::numeric_limits<int>::max();
inline constexpr int kLongestOpeningWait = 60;

inline constexpr RemoteNumberKey kButtonGap{"show_interstitial_ads_interval", 1, kNoLimit};
inline constexpr RemoteNumberKey kTimedGap{"show_interstitial_ads_auto", 1, kNoLimit};
inline constexpr RemoteNumberKey kOpeningWait{"open_loading_time", 0, kLongestOpeningWait};
/// Truth values: true or false, or 1 or 0.
inline constexpr std::string_view kNativeEnabled = "in_game_native_enabled";
inline constexpr std::string_view kAdsEnabled = "in_game_ads_enabled";
/// Every remote value that the game reads. Others are served all the same.
inline constexpr std::array kKeys = {kButtonGap.name, kTimedGap.name, kOpeningWait.name, kNativeEnabled, kAdsEnabled};

}  // namespace remote

/// The optional settings file, described in docs/services.md. The defaults run the game on house cards alone.
struct Settings {
  /// Both throw `engine::DataError`, naming the entry at fault. What can be passed over is named in a warning instead:
  /// a remote value too large to hold, which is left out, and a key given more than once, whose last value counts.
  static Settings Read(const engine::Value& json);
  static Settings ReadFile(const std::filesystem::path& file);

  std::string advertisingKey;
  std::string platformName = "house";
  NetworkSettings mediation{"house_mediation", {}};
  NetworkSettings secondNetwork{"house_network", {}};
  std::string nativeTestUnit;
  std::string consentTestDevice;

  std::array<std::string, 3> milestoneTokens = {"play05", "play10", "play15"};
  std::string revenueToken = "income";

  std::string storeAddress;
  std::string applicationId = "tumbleyard";
  std::string policyAddress;

  std::map<std::string, std::string, std::less<>> remoteValues = {{"in_game_native_enabled", "true"}};
  Simulation simulate;
};

}  // namespace services
