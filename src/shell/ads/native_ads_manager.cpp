/*
 * Spreads the loading of the native slots over time and finds a slot by its identifier. A routine
 * picks one long and one left slot at random, then goes through the general ones. The picks are
 * kept in `longNative` and `leftNative`, where GetHandle looks first.
 */
#include "shell/ads/native_ads_manager.h"

#include "engine/random.h"
#include "engine/scene/describe.h"
#include "shell/ads/native_ad_handler.h"

using namespace engine;

namespace {

constexpr float kFirstLoadSeconds = 0.5F;
constexpr float kSecondsBetweenLoads = 1;

// Gives none for an empty list, so a game may do without that kind of slot.
Ref<NativeAdHandler> LoadOneOf(const NativeAdsManager::Slots& candidates) {
  if (candidates.empty()) return nullptr;
  const auto chosen = RandomEntry(candidates);
  chosen->LoadAd(nullptr);
  return chosen;
}

}  // namespace

void NativeAdsManager::Describe(Class<NativeAdsManager>& c) {
  c.Field("nativeItems", &NativeAdsManager::nativeItems)
      .Field("NativeHideLongLoaders", &NativeAdsManager::NativeHideLongLoaders)
      .Field("NativeHideLeftLoaders", &NativeAdsManager::NativeHideLeftLoaders)
      .Operation("LoadAllAds", &NativeAdsManager::LoadAllAds)
      .Operation("LoadFirstAds", &NativeAdsManager::LoadFirstAds);
}

// Counted from the start, the long slot loads at 0.5 seconds, the left one at 1.5, and the general
// ones at 2.5, 3.5 and so on.
Routine NativeAdsManager::LoadInStages() {
  co_await Seconds(kFirstLoadSeconds);
  longNative = LoadOneOf(NativeHideLongLoaders);
  co_await Seconds(kSecondsBetweenLoads);
  leftNative = LoadOneOf(NativeHideLeftLoaders);
  // Walks a copy, because the routine is suspended between the slots and a change to `nativeItems`
  // would invalidate the loop's iterators.
  for (const auto& slot : std::vector(nativeItems)) {
    co_await Seconds(kSecondsBetweenLoads);
    slot->LoadAd(nullptr);
  }
}

void NativeAdsManager::LoadFirstAds() {
  if (nativeItems.empty()) return;
  // The result is ignored: a failed first load starts the others too.
  nativeItems.front()->LoadAd([self = Ref(this)](bool /*loaded*/) {
    if (self) self->LoadAllAds();
  });
}

// The first match wins, in the order long, left, general. Empty entries are skipped, as the two
// picks are empty until chosen.
Ref<NativeAdHandler> NativeAdsManager::GetHandle(const std::string& id) const {
  Slots slots = {longNative, leftNative};
  slots.insert(slots.end(), nativeItems.begin(), nativeItems.end());
  const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->adsID == id; });
  return found == slots.end() ? nullptr : *found;
}
