#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scene_service.h"

namespace controls {

/// The items unlocked since the game started. Each set keeps one list across scenes; it is not saved.
class RewardedItems : public engine::Component {
 public:
  void OnWake() override { object().KeepAcrossScenes(); }

  void AddRewardedItem(const std::string& id);
  bool Has(const std::string& id) const;

  std::vector<std::string> rewardedIDs;
};

/// Keeps its object, and all below it, from being grabbed until the player has watched an advertisement.
class RewardLock : public engine::Component {
 public:
  static void Describe(engine::Class<RewardLock>& c);
  void OnStart() override;

  /// Opens the reward panel. A yes unlocks it, unless it is gone by then.
  void RequestUnlock();
  virtual void Unlock();

  /// The object's name, when left empty.
  std::string rewardID;
  engine::Ref<engine::Object> lockIcon;

 protected:
  virtual RewardedItems& Rewarded() const = 0;
};

/// Offers to unlock an item for a rewarded advertisement.
class RewardOffer : public core::SceneService<RewardOffer> {
 public:
  static void Describe(engine::Class<RewardOffer>& c);

  /// `callback` hears true only after a completed view. A second request replaces the first.
  void RequestUnlockItem(std::function<void(bool)> callback);
  void WatchClicked();
  void CloseClicked();

  engine::Ref<engine::Object> panel;

 private:
  std::function<void(bool)> currentCallback;
};

}  // namespace controls
