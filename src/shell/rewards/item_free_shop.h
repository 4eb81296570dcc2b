#pragma once

#include <functional>

#include "gridsandbox/item_object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

/// An entry of the shop's Free tab: a video lifts its level's time lock for the next visit to the grid room.
class ItemFreeShop : public engine::Component {
 public:
  static void Describe(engine::Class<ItemFreeShop>& c);
  void OnWake() override;

  void SetUp(const ItemHandle& offered, int offeredLevel);
  /// Covers the entry with the offer of a video, whose outcome goes to `success`.
  void AskForReward(std::function<void(bool)> success);
  void OnclickReward();

  engine::Ref<engine::ui::Button> rewardButton;
  /// Still locked behind a video.
  bool IsReward = false;
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::ui::Text> levelName;
  /// Says that the level is the player's; the offer lies where it stands, so it shows only once the offer has gone.
  engine::Ref<engine::Object> unlockedNote;

 private:
  const LevelItem& Offered() const { return item->Levels.at(level); }
  void OnAnswer(bool rewarded);

  ItemHandle item;
  int level = 0;
  std::function<void(bool)> rewardAction;
  engine::Ref<engine::Object> rewardPanel;
};
