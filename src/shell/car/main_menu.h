#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
namespace ui {
class Frame;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

/// The car mode's menu: a page of stages and one of vehicles. On each, entry 0 is free, entry 1 is for sale and the
/// rest stay locked. An entry has the children "lock" (with "price") and "selected".
class MainMenu : public engine::Component {
 public:
  static void Describe(engine::Class<MainMenu>& c);
  void OnStart() override;

  /// Shows page 0 (stages) or 1 (vehicles), at its stored entry.
  void MenuChange(int index);
  /// An entry of the current page was tapped: it is chosen when owned, else offered.
  void SelectEntry(int index);
  void SaveSelectedData(int index);
  /// Whether the selected entry is owned.
  bool CheckPurchased() const;
  void Purchase();
  /// Closes the offer and goes back to the stored entry.
  void CancelPurchase();
  /// Brings the locks and the money in line with the saves.
  void LoadData();
  void GameStart();
  void GoHome();

  engine::Ref<engine::ui::ScrollView> scrollView;
  engine::Ref<engine::Object> purchaseUI;
  engine::Ref<engine::ui::Text> offerText;
  engine::Ref<engine::Animator> fadeOut;
  /// The pages, and the marks that light their tabs.
  std::vector<engine::Ref<engine::ui::Frame>> Contents;
  std::vector<engine::Ref<engine::Object>> tabMarks;
  std::vector<engine::Ref<engine::Object>> Stages;
  std::vector<engine::Ref<engine::Object>> Vehicles;
  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::ui::Text> cantBuyText;
  engine::Ref<engine::AudioSource> audio;
  int selectedMenuIndex = 0;
  int selectedIndex = 0;

 private:
  const std::vector<engine::Ref<engine::Object>>& EntriesOf(int page) const;
  const std::vector<engine::Ref<engine::Object>>& content() const { return EntriesOf(selectedMenuIndex); }
  bool IsForSale() const;
  int Price() const;
  int StoredIndex() const;
  void Highlight(int index);
  void Offer();
  void Warn(const std::string& text);
};

/// Starts the run when the menu's fade-out ends.
class ImpactBehavior : public engine::Component {
 public:
  void OnStart() override;

 private:
  void OnClipEnd();
};
