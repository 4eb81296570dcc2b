#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace engine::ui {
class Text;
}

/// Asks whether the player will watch a video for a reward.
class RewardDialogPanel : public Singleton<RewardDialogPanel> {
 public:
  static void Describe(engine::Class<RewardDialogPanel>& c);

  /// `success` is answered exactly once, and true only for a completed view. `message` names the reward.
  void AskForReward(std::function<void(bool)> success, const std::string& message);
  void OK();
  void Cancel();

  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::Object> rewardPopup;

 private:
  std::function<void(bool)> rewardAction;
};
