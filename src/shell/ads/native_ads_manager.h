#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

class NativeAdHandler;

/// Owns the native slots, and loads them one after another.
class NativeAdsManager : public Singleton<NativeAdsManager> {
 public:
  static void Describe(engine::Class<NativeAdsManager>& c);

  void LoadAllAds() { Run(LoadInStages()); }
  /// Loads the first general slot, and all the slots once it has answered.
  void LoadFirstAds();
  /// The slot of that identifier, or none. The long and the left one are only found once they were chosen.
  engine::Ref<NativeAdHandler> GetHandle(const std::string& id) const;

  using Slots = std::vector<engine::Ref<NativeAdHandler>>;
  Slots nativeItems;
  /// One of each is chosen by chance.
  Slots NativeHideLongLoaders;
  Slots NativeHideLeftLoaders;

 private:
  engine::Routine LoadInStages();

  engine::Ref<NativeAdHandler> longNative;
  engine::Ref<NativeAdHandler> leftNative;
};
