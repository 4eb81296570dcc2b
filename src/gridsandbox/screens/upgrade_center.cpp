#include "gridsandbox/screens/upgrade_center.h"

#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gridsandbox/button_click.h"
#include "gridsandbox/game_manager.h"
#include "gridsandbox/main_action_controller.h"
#include "gridsandbox/screens/item_update_element.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "shell/ads/banner_view_controller.h"
#include "shell/ads/second_network_ads_controller.h"

using namespace engine;

void UpgradeCenter::Describe(Class<UpgradeCenter>& c) {
  c.Field("mainScroll", &UpgradeCenter::mainScroll)
      .Field("currentGold", &UpgradeCenter::currentGold)
      .Field("backButton", &UpgradeCenter::backButton)
      .Field("nextButton", &UpgradeCenter::nextButton)
      .Field("prevButton", &UpgradeCenter::prevButton);
}

void UpgradeCenter::OnStart() {
  backButton->SetupButton([this] { Back(); });
  nextButton->SetupButton([this] { Next(); });
  prevButton->SetupButton([this] { Prev(); });
  GameManager::Instance()->OnUserGoldUpdated.Add(this, &UpgradeCenter::OnGoldUpdated);
}

void UpgradeCenter::OnEnable() {
  OnGoldUpdated(GameManager::totalGold());
  GameManager::Instance()->OnUpgradeOpen();
  MainActionController::Instance()->ChangeMainAction(ACTION::Upgrade);
}

void UpgradeCenter::OnGoldUpdated(int value) { currentGold->text = std::to_string(value); }

void UpgradeCenter::Back() {
  object().Parent()->SetActive(false);
  SelectBarController::Instance()->Frefresh();
  GameManager::Instance()->OnUpgradeClosed();
  if (SecondNetworkAdsController::Exists()) SecondNetworkAdsController::Instance()->bannerAds->ShowAd();
  MainActionController::Instance()->ChangeMainAction(ACTION::None);
}

void UpgradeCenter::SlideTo(float target) {
  if (!slide_.IsRunning()) slide_ = Run(Slide(target));
}

Routine UpgradeCenter::Slide(float target) {
  constexpr float kSlideSeconds = 0.5F;
  const float start = mainScroll->NormalizedPosition().x;
  mainScroll->velocity = {};
  for (float share = 0; share < 1;) {
    share += FrameTime() / kSlideSeconds;
    mainScroll->SetNormalizedPosition({Lerp(start, target, share), 0});
    co_await EndOfFrame();
  }
}

void UpgradeSelecItem::Describe(Class<UpgradeSelecItem>& c) {
  c.Field("currentObect", &UpgradeSelecItem::currentObect)
      .Field("itemUpdateElementPrefap", &UpgradeSelecItem::itemUpdateElementPrefap)
      .Operation("Setup", &UpgradeSelecItem::Setup)
      .Operation("OnItemUpgrade", &UpgradeSelecItem::OnItemUpgrade);
}

void UpgradeSelecItem::Setup(const ItemHandle& obj) {
  currentObect = obj;
  RefreshData();
}

void UpgradeSelecItem::RefreshData() {
  for (const auto& cell : GetAllInTree<ItemUpdateElement>()) cell->object().Destroy();
  for (int level = 0; level < std::ssize(currentObect->Levels); ++level) {
    InstantiateUnder(itemUpdateElementPrefap, &object())->Get<ItemUpdateElement>()->SetUp(currentObect, level);
  }
}

void UpgradeColumn::Describe(Class<UpgradeColumn>& c) {
  c.Field("items", &UpgradeColumn::items, AtLeast{0})
      .Field("cellsPerLine", &UpgradeColumn::cellsPerLine)
      .Field("linePrefap", &UpgradeColumn::linePrefap)
      .Field("rowPrefap", &UpgradeColumn::rowPrefap);
}

void UpgradeColumn::OnWake() {
  Ref<Object> line;
  int freeCells = 0;
  for (const ItemHandle& item : items) {
    const int cells = static_cast<int>(item->Levels.size());
    if (cells > freeCells) {
      line = InstantiateUnder(linePrefap, &object());
      freeCells = cellsPerLine;
    }
    freeCells -= cells;
    InstantiateUnder(rowPrefap, line)->Get<UpgradeSelecItem>()->Setup(item);
  }
}
