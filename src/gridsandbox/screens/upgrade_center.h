#pragma once

#include "core/singleton.h"
#include "gridsandbox/item_object.h"

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui
class ButtonClick;

/// The full-screen panel in which item levels are bought. It is open while its parent object is active.
class UpgradeCenter : public Singleton<UpgradeCenter> {
 public:
  static void Describe(engine::Class<UpgradeCenter>& c);

  void OnStart() override;
  void OnEnable() override;

  /// Slide to the last page and to the first; ignored while a slide runs.
  void Next() { SlideTo(1); }
  void Prev() { SlideTo(0); }
  void Back();
  void OnGoldUpdated(int value);

 private:
  void SlideTo(float target);
  engine::Routine Slide(float target);

  engine::Ref<engine::ui::ScrollView> mainScroll;
  engine::Ref<engine::ui::Text> currentGold;
  engine::Ref<ButtonClick> backButton;
  engine::Ref<ButtonClick> nextButton;
  engine::Ref<ButtonClick> prevButton;
  engine::RoutineHandle slide_;
};

/// The row of one item in the upgrade centre: a cell for each of its levels.
class UpgradeSelecItem : public engine::Component {
 public:
  static void Describe(engine::Class<UpgradeSelecItem>& c);

  void Setup(const ItemHandle& obj);
  /// Replaces the cells.
  void RefreshData();
  void OnItemUpgrade(bool /*success*/) { RefreshData(); }

  ItemHandle currentObect;
  engine::Template itemUpdateElementPrefap;
};

/// A column of the upgrade centre: a row of cells for each item, short rows sharing a line.
class UpgradeColumn : public engine::Component {
 public:
  static void Describe(engine::Class<UpgradeColumn>& c);

  void OnWake() override;

  std::vector<ItemHandle> items;
  int cellsPerLine = 4;
  engine::Template linePrefap;
  /// Carries an `UpgradeSelecItem`.
  engine::Template rowPrefap;
};
