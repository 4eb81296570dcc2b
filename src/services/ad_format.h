#pragma once

#include <array>
#include <string_view>

namespace services {

enum class AdFormat { kBanner, kInterstitial, kRewarded, kRewardedInterstitial, kAppOpen, kNative };

/// As the settings file and the revenue records spell them, in the order of `AdFormat`.
inline constexpr std::array<std::string_view, 6> kAdFormatNames = {
    "banner", "interstitial", "rewarded", "rewardedInterstitial", "appOpen", "native"};

inline std::string_view NameOf(AdFormat format) { return kAdFormatNames.at(static_cast<size_t>(format)); }

/// One value for each format.
template <class T>
class ByFormat {
 public:
  T& operator[](AdFormat format) { return values_.at(static_cast<size_t>(format)); }
  const T& operator[](AdFormat format) const { return values_.at(static_cast<size_t>(format)); }

 private:
  std::array<T, kAdFormatNames.size()> values_{};
};

}  // namespace services
