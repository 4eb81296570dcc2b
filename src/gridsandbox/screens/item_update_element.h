#pragma once

#include <functional>

#include "gridsandbox/item_object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class UISelectedButtton;

/// The cell of one item level. In the select bar it selects that level; in the upgrade centre it sells it.
class ItemUpdateElement : public engine::Component {
 public:
  static void Describe(engine::Class<ItemUpdateElement>& c);

  /// Fills the cell, and names its controls after the level: "NAME", "Buy NAME" and "Watch for NAME".
  void SetUp(const ItemHandle& shown, int shownLevel);
  /// Counts a time lock down.
  void OnFrame() override;

  void ShowSelected(bool selected);
  /// Selects the level for placement, or ends the selection when it is this one already.
  void OnButtonMainClicked();
  void UpgradeItem();
  /// Covers the cell with the offer of a video. `answer` hears whether that was watched to its end.
  void AskForReward(std::function<void(bool)> answer);
  /// The same, for a video that lifts the time lock.
  void SetupAskForReward();
  /// Shows the video on offer.
  void OnclickReward();
  void SetItemReward(bool locked);

  engine::Ref<engine::ui::Image> thumbIcon;
  engine::Ref<engine::ui::Image> background;
  /// The backgrounds by level; the last serves for higher ones.
  std::vector<engine::Sprite> levelSprites;
  std::vector<engine::Ref<engine::Object>> Star;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::Object> NewItem;
  /// The cell's main button; none in a cell that only sells.
  engine::Ref<UISelectedButtton> selectedButton;

  /// The four below are none in a cell that does not sell.
  engine::Ref<engine::ui::Button> unlockButton;
  engine::Ref<engine::ui::Text> costToUnlock;
  /// Shown until the level is owned; shown once it can be used.
  engine::Ref<engine::Object> lockPanle;
  engine::Ref<engine::Object> done;

  /// Covers the cell while it is time-locked.
  engine::Ref<engine::Object> rewardPanel;
  engine::Ref<engine::ui::Button> rewardButton;
  engine::Ref<engine::ui::Text> timeCoutDownText;
  bool IsReward = false;

 private:
  const LevelItem& Level() const { return item->Levels.at(level); }
  void SetStar(int starLevel);
  void ShowOwnership();
  void OnUpgradeRequested(bool success);
  /// Seconds until the time lock ends; 0 or less when there is none.
  float TimeLeft() const;
  void CheckReward();
  void OnRewardAnswered(bool watched);
  void UpdateTimeText(float seconds);

  ItemHandle item;
  int level = 0;
  bool isSelected = false;
  std::function<void(bool)> rewardAction;
};
