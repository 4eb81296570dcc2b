#include <array>

#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gridsandbox/screens/item_update_element.h"
#include "support/grid_room.h"
#include "support/writing.h"

using namespace engine;

namespace {

/// Reference units from a cell's edge that its border may cover: the orange ring that marks a selected bar cell,
/// and the plain outline of an upgrade card.
constexpr float kSelectionRing = 14;
constexpr float kOutline = 5;

/// Every text of the cell fits its own frame and keeps clear of the others, the name keeps clear of the border, and
/// the stars keep clear of the picture and the name.
void ExpectReadable(const ItemUpdateElement& cell, float border) {
  const Object& object = cell.object();
  SCOPED_TRACE(object.Path());
  const auto texts = object.GetAllInTree<ui::Text>();
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    const Rect writing = WritingOnScreen(**text);
    EXPECT_TRUE(Inside(writing, ui::PlacementOf((*text)->object()).ScreenRect())) << (*text)->text;
    for (auto other = text + 1; other != texts.end(); ++other) {
      EXPECT_FALSE(writing.Overlaps(WritingOnScreen(**other))) << (*text)->text << " over " << (*other)->text;
    }
  }
  const Rect name = WritingOnScreen(*cell.title);
  EXPECT_TRUE(Inside(name, Inset(object, border)))
      << cell.title->text << " at " << Show(name) << " in " << Show(ui::PlacementOf(object).ScreenRect());
  const Rect picture = ui::PlacementOf(cell.thumbIcon->object()).ScreenRect();
  for (const Ref<Object>& star : cell.Star) {
    if (!star->IsActive()) continue;
    const Rect badge = ui::PlacementOf(*star).ScreenRect();
    EXPECT_FALSE(badge.Overlaps(picture)) << star->name << " at " << Show(badge) << ", picture " << Show(picture);
    EXPECT_FALSE(badge.Overlaps(name)) << star->name << " at " << Show(badge) << ", name " << Show(name);
  }
}

constexpr std::array kScreens{Vec2{1280, 720}, Vec2{2400, 1080}};

TEST(GridLayout, BarCellsShowWholeNamesWithTheirStarsBesideThePicture) {
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(screen.x);
    GridRoom room({.screenSize = screen});
    for (const bool everything : {false, true}) {  // time locks first, then every level with its stars
      if (everything) room.OwnEverything();
      for (const char* tab : {"Characters", "Traps", "Guns", "Bombs", "Machines", "Creatures"}) {
        room.Press(tab);
        const auto cells = FindAll<ItemUpdateElement>();
        ASSERT_GT(cells.size(), 3U) << tab;
        for (const Ref<ItemUpdateElement>& cell : cells) ExpectReadable(*cell, kSelectionRing);
      }
    }
  }
}

TEST(GridLayout, UpgradeCardsShowWholeNamesWithTheirStarsBesideThePicture) {
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(screen.x);
    GridRoom room({.screenSize = screen});
    room.Press("Upgrades");
    const auto cards = FindObject("UpgradePanel")->GetAllInTree<ItemUpdateElement>();
    ASSERT_EQ(cards.size(), GridRoom::Catalogue().size());
    for (const Ref<ItemUpdateElement>& card : cards) ExpectReadable(*card, kOutline);
  }
}

TEST(GridLayout, ThePauseHintLiesClearOfTheBanner) {
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(screen.x);
    GridRoom room({.screenSize = screen});
    room.Press("Upgrades");
    room.Press("Back");  // which shows the banner again
    room.Edit();
    room.RunFrames(2);
    const Ref<Object> banner = FindObject("HouseBanner");
    ASSERT_TRUE(banner);
    const Rect strip = ui::PlacementOf(*banner->Child("Strip")).ScreenRect();
    const Ref<Object> hint = FindObject("EditHint");
    ASSERT_TRUE(hint);
    const Rect panel = ui::PlacementOf(*hint).ScreenRect();
    EXPECT_FALSE(panel.Overlaps(strip)) << Show(panel) << " under " << Show(strip);
    EXPECT_TRUE(Inside(panel, {{}, screen})) << Show(panel);
    EXPECT_TRUE(Inside(WritingOnScreen(*hint->GetInTree<ui::Text>()), panel));
  }
}

}  // namespace
