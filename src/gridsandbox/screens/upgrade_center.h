#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/ui/frame.h"
#include "gridsandbox/item_object.h"

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui
class ButtonClick;

/// The full-screen panel in which item levels are bought. It is open while its parent object is active.
///
/// Its pages are windows on a row of panels of one width. However wide the screen, a page shows as many whole panels
/// as fit between the margins that the view is given, and no part of another: the view narrows to them and stays
/// centred. The arrows step a page at a time.
class UpgradeCenter : public Singleton<UpgradeCenter> {
 public:
  static void Describe(engine::Class<UpgradeCenter>& c);

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

  /// Slide to the next page and to the one before; ignored while a slide runs. With two pages, they are the last and
  /// the first.
  void Next();
  void Prev();
  void Back();
  void OnGoldUpdated(int value);

 private:
  const engine::Object* FirstPanel() const;
  /// Narrows the view to whole panels, for the screen as it is now.
  void FitPages();
  /// The view's normalized positions at which a page begins, from the first page's 0 to the last's 1.
  std::vector<float> PageStops() const;
  void SlideTo(float target);
  engine::Routine Slide(float target);

  engine::Ref<engine::ui::ScrollView> mainScroll;
  engine::Ref<engine::ui::Text> currentGold;
  engine::Ref<ButtonClick> backButton;
  engine::Ref<ButtonClick> nextButton;
  engine::Ref<ButtonClick> prevButton;
  engine::RoutineHandle slide_;
  /// The view's margins as the content gives them: the least that it keeps from the panel's sides.
  engine::ui::Margins leastMargins_;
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
