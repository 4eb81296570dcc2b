/*
 * Runs the upgrade screen, a paged row of item panels, and fills those panels with level cells.
 * Each frame the view is narrowed to whole panels, and paging derives its stops from that fitted
 * width, so the arrows rely on FitPages having run. Columns build their rows once on waking; a row
 * rebuilds its cells after an upgrade.
 */
#include "gridsandbox/screens/upgrade_center.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/tree.h"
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

namespace {

/// Normalized positions closer than this are one.
constexpr float kSamePosition = 0.001F;

}  // namespace

void UpgradeCenter::OnWake() {
  Singleton::OnWake();
  // FitPages overwrites the view's margins, so the originals must be kept before its first call,
  // or the spare room would be counted as margin.
  leastMargins_ = mainScroll->Get<ui::Frame>()->margins;
}

void UpgradeCenter::OnStart() {
  backButton->SetupButton([this] { Back(); });
  nextButton->SetupButton([this] { Next(); });
  prevButton->SetupButton([this] { Prev(); });
  GameManager::Instance()->OnUserGoldUpdated.Add(this, &UpgradeCenter::OnGoldUpdated);
}

void UpgradeCenter::OnEnable() {
  FitPages();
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

// Follows changes of screen size. Repeating it is harmless, because each pass starts from
// leastMargins_ and not from the margins set last time.
void UpgradeCenter::OnFrame() { FitPages(); }

const Object* UpgradeCenter::FirstPanel() const {
  for (const Object* child : mainScroll->content->object().Children()) {
    if (child->IsActive()) return child;
  }
  return nullptr;
}

void UpgradeCenter::FitPages() {
  const Ref<ui::Frame> view = mainScroll->Get<ui::Frame>();
  const Ref<ui::Line> row = mainScroll->content->Get<ui::Line>();
  const Object* panel = FirstPanel();
  if (!row || panel == nullptr) return;
  // Measured on the parent, because the view's own width depends on the margins set below.
  const float room = ui::PlacementOf(*view->object().Parent()).size.x - leastMargins_.left - leastMargins_.right;
  const float padding = row->padding.left + row->padding.right;
  const float pitch = panel->Get<ui::Frame>()->ActualSize().x + row->spacing;
  // The last panel has no spacing after it, hence the added spacing. With room 1000, padding 20,
  // spacing 10 and panels of 300, the pitch is 310 and 990 / 310 gives 3 panels. They take 940, so
  // 30 is added to either margin. A panel wider than the room still counts as one, with no spare.
  const float perPage = std::max(1.0F, std::floor((room - padding + row->spacing) / pitch));
  const float spare = std::max(0.0F, room - (padding + perPage * pitch - row->spacing));
  view->margins.left = leastMargins_.left + spare / 2;
  view->margins.right = leastMargins_.right + spare / 2;
}

std::vector<float> UpgradeCenter::PageStops() const {
  const Ref<ui::Line> row = mainScroll->content->Get<ui::Line>();
  const float width = mainScroll->Get<ui::Frame>()->ActualSize().x;
  const float slack = mainScroll->content->ActualSize().x - width;
  if (!row || slack <= 0) return {0};
  // The view holds whole panels with the row's padding on either side, so a page's step is its width less that.
  const float step = width - row->padding.left - row->padding.right + row->spacing;
  std::vector<float> stops;
  // With a view of 940, a step of 930 and content of 2180, the slack is 1240 and the stops are 0,
  // 0.75 and 1. The tolerance drops a stop that would all but coincide with the final 1, which may
  // lie less than a full step on.
  for (float offset = 0; offset < slack - kSamePosition * slack; offset += step) stops.push_back(offset / slack);
  stops.push_back(1);
  return stops;
}

void UpgradeCenter::Next() {
  const float now = mainScroll->NormalizedPosition().x;
  const std::vector<float> stops = PageStops();
  // The tolerance keeps a view resting a hair short of a stop, say at 0.7495 for 0.75, from
  // sliding to that same stop.
  const auto next = std::ranges::find_if(stops, [&](float stop) { return stop > now + kSamePosition; });
  SlideTo(next == stops.end() ? stops.back() : *next);
}

void UpgradeCenter::Prev() {
  const float now = mainScroll->NormalizedPosition().x;
  const std::vector<float> stops = PageStops();
  // Finds the first stop not before the view, then takes the one ahead of it: with stops 0, 0.75
  // and 1, a view at 0.9 goes to 0.75 and one at 0.75 goes to 0.
  const auto after = std::ranges::find_if(stops, [&](float stop) { return stop >= now - kSamePosition; });
  SlideTo(after == stops.begin() ? stops.front() : *std::prev(after));
}

void UpgradeCenter::SlideTo(float target) {
  if (!slide_.IsRunning()) slide_ = Run(Slide(target));
}

Routine UpgradeCenter::Slide(float target) {
  constexpr float kSlideSeconds = 0.5F;
  const float start = mainScroll->NormalizedPosition().x;
  mainScroll->velocity = {};
  for (float share = 0; share < 1;) {
    // The share grows before the position is set, so the last pass has a share of at least 1 and
    // the slide does not end short.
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
    // Items fill lines in order, and earlier lines are not revisited. With 4 cells a line, items
    // of 2, 1 and 3 levels put the first two together and the third on a new line. An item with
    // more levels than a line holds gets a fresh line and leaves freeCells negative, so the next
    // item starts another.
    if (cells > freeCells) {
      line = InstantiateUnder(linePrefap, &object());
      freeCells = cellsPerLine;
    }
    freeCells -= cells;
    InstantiateUnder(rowPrefap, line)->Get<UpgradeSelecItem>()->Setup(item);
  }
}
