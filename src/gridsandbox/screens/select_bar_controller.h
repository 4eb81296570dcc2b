#pragma once

#include "core/singleton.h"
#include "gridsandbox/item_object.h"
#include "gridsandbox/main_action_controller.h"

namespace engine::ui {
class ScrollView;
}
class ItemUpdateElement;
class PopupActiveTitanController;
class TitanController;
class UISelectedButtton;

/// Where the native cards stand among the cells of one tab.
struct NativeIndex {
  static void Describe(engine::Class<NativeIndex>& c);

  std::vector<int> index;
};

/// The grid room's item bar: six tabs with a cell for each owned level, and the panels of powers and ropes.
class SelectBarController : public Singleton<SelectBarController> {
 public:
  static void Describe(engine::Class<SelectBarController>& c);

  void OnStart() override;

  /// Shows that tab afresh.
  void SetSelectedButton(int tab);
  void Frefresh() { SetSelectedButton(0); }
  /// Takes the selection off every cell.
  void Refrest();
  /// Despite the name, true shows the cells and cards and false hides them.
  void HiddenContent(bool shown);
  /// Likewise true while they are shown.
  bool isHidden() const;
  void ScrollToStart();
  /// Puts the native cards at that tab's places. One that is still empty waits at the end of the row, so that no cell
  /// moves from under a finger when its advertisement arrives.
  void CaculateNativeCount(int tab);
  /// Hides the bottom banner five seconds from now.
  void hideBanner();

  /// The toggles. At most one of these two panels and the background chooser is open.
  void ChoisePowerPanelOpen();
  void ChoiseRopePanelOpen();
  void DisablePowerPanel() { ShowPowerPanel(false); }
  void DisableRopePanel() { ShowRopePanel(false); }
  /// Makes way for the background chooser.
  void ShowChoseBackGround();
  /// Opens the power panel with a little water in the room.
  void OpenPowerPanel();

  /// Gives way to the titan popup, unless that is up already; and takes over again.
  void OnActiveTitan(TitanController* titan);
  void EndActiveTitan();
  /// These three pass on to the popup.
  void OnTitanUlti();
  void EndTitanUlti();
  void SetupCustomControl(bool arm, bool attack, bool attack2, bool transfer);

  std::vector<engine::Ref<UISelectedButtton>> selectedButtons;
  int currentSelected = 0;
  /// Every level gets a cell, owned or not.
  bool unlockAllItem = false;
  engine::Template itemUpdatePrefap;
  engine::Ref<engine::Object> itemHolder;
  engine::Ref<engine::ui::ScrollView> Scrollbar;
  /// Tells what to do while the row is away; it lies where the row does, so it shows only then.
  engine::Ref<engine::Object> shelfHint;
  std::vector<engine::Ref<engine::Object>> NativeAdItemsLine;
  /// One entry a tab.
  std::vector<NativeIndex> nativesIndex;
  /// Parks the cards while the content is hidden, where they stay active and so keep their advertisements.
  engine::Ref<engine::Object> nativeHolderHide;
  engine::Ref<engine::Object> PowerPanel;
  engine::Ref<engine::Object> RopePanel;
  engine::Ref<engine::Object> SlideWater;
  engine::Ref<UISelectedButtton> selectedButtonsPower;
  engine::Ref<UISelectedButtton> selectedButtonsRope;
  /// What makes way while a titan is steered.
  engine::Ref<engine::Object> UiHidenTitan;
  engine::Ref<PopupActiveTitanController> popupActiveTitan;

 private:
  void ChangeAction(ACTION action);
  void CreatItems();
  void SetSelectItem(const ItemHandle& item);
  void ShowTitanPopup(bool show);
  void ShowPowerPanel(bool open);
  void ShowRopePanel(bool open);

  std::vector<engine::Ref<ItemUpdateElement>> spawnedItems;
  bool isActiveTitan = false;
};
