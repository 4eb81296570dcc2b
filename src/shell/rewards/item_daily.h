#pragma once

#include <string>

#include "engine/scene/component.h"

namespace controls {
struct Item;
}
namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Frame;
class Image;
class Text;
}  // namespace engine::ui

class PopupDailyController;
struct LevelItem;

/// One day's slot of the daily reward. Its button works only while it is the selected one.
class ItemDaily : public engine::Component {
 public:
  static void Describe(engine::Class<ItemDaily>& c);
  void OnWake() override { Lock->SetActive(IsLock); }

  /// Picture and name what its day grants in the grid room, and in the Kelmar sandbox.
  void ShowGift(const LevelItem& level);
  void ShowGift(const controls::Item& item);
  void UpdateItem(bool isDone, bool IsSelected, bool ShowButtonAds);

  void OnlickGetDaily();
  void OnlickGetReward();
  void OnRewardedComplete();

  engine::Ref<engine::Object> select;
  engine::Ref<engine::Object> Done;
  engine::Ref<engine::ui::Button> Adsbutton;
  engine::Ref<engine::ui::Button> ClaimButton;
  engine::Ref<engine::Object> Lock;
  engine::Ref<engine::Object> buttonBlack;
  engine::Ref<PopupDailyController> popupDailyController;
  bool IsLock = false;
  engine::Ref<engine::ui::Image> picture;
  engine::Ref<engine::ui::Text> levelName;
  engine::Ref<engine::ui::Frame> kelmarPicture;
  engine::Ref<engine::ui::Text> kelmarName;
};

/// Sets its animator's flag of that name when it starts.
class AnimDaily : public engine::Component {
 public:
  static void Describe(engine::Class<AnimDaily>& c);
  void OnStart() override;

  engine::Ref<engine::Animator> animator;
  std::string AnimName;
};
