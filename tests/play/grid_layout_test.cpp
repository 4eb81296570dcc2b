#include <array>
#include <set>

#include "engine/storage/preferences.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "gridsandbox/screens/item_update_element.h"
#include "shell/widgets/scroll_rect_nested.h"
#include "support/grid_room.h"
#include "support/writing.h"

using namespace engine;

namespace {

/// Reference units from a cell's edge that its border may cover: the orange ring that marks a selected bar cell,
/// and the plain outline of an upgrade card.
constexpr float kSelectionRing = 14;
constexpr float kOutline = 5;

/// Every text of the cell fits its own frame and keeps clear of the others, the name keeps clear of the border, and
/// the stars keep clear of the picture and of every text, the countdown of a time lock included.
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
    for (const auto& text : texts) {
      if (!text->object().IsActive()) continue;
      const Rect writing = WritingOnScreen(*text);
      EXPECT_FALSE(badge.Overlaps(writing))
          << star->name << " at " << Show(badge) << ", " << text->text << " at " << Show(writing);
    }
  }
}

constexpr std::array kScreens{Vec2{1280, 720}, Vec2{2400, 1080}};
constexpr std::array kEveryScreen{Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}};

/// What the guidelines for readable writing ask of text against what lies behind it.
constexpr float kLeastContrast = 4.5F;

/// Each text that nothing hides stands out from what lies behind it.
void ExpectStandsOut() {
  for (const FaintText& faint : FaintTexts(kLeastContrast)) {
    ADD_FAILURE() << faint.text << " at " << Show(faint.writing) << " stands at " << faint.contrast << ":1";
  }
}

/// No text that the player reads is hidden, each lies on the screen and stands out from what lies behind it.
void ExpectAllInSight(const harness::Game& game, Vec2 screen) {
  for (const ui::Writing& shown : game.Writing()) {
    EXPECT_FALSE(shown.covered) << shown.text << " at " << Show(shown.rect);
    EXPECT_TRUE(Inside(shown.rect, {{}, screen})) << shown.text << " at " << Show(shown.rect);
  }
  ExpectStandsOut();
}

/// Half a pixel, for rounding.
constexpr float kSlack = 0.5F;

/// A text's height in pixels, line by line: for one line, its size after shrinking.
float LineHeight(const ui::Text& text) { return WritingOnScreen(text).Size().y; }

/// The pixels of a text's type, after shrinking, however many lines it takes.
float TypePixels(const ui::Text& text) {
  const ui::Placement placement = ui::PlacementOf(text.object());
  return text.LaidOut(placement.size).size * placement.pose.scale.y;
}

/// The type of the item names in the select bar, which every other label of the room should match: the Dummy's, whose
/// name is short enough never to shrink.
float BarNamePixels() {
  for (const Ref<ItemUpdateElement>& cell : FindAll<ItemUpdateElement>()) {
    if (cell->title->text == "Dummy" && !cell->unlockButton) {  // the Upgrade Centre's cards have one
      return TypePixels(*cell->title);
    }
  }
  ADD_FAILURE() << "no Dummy in the bar";
  return 0;
}

/// Fails for each shown text below that is in type smaller than `least` pixels.
void ExpectTypeAtLeast(const Object& screen, float least) {
  for (const Ref<ui::Text>& text : screen.GetAllInTree<ui::Text>()) {
    if (!text->object().IsActive() || text->PlainText().empty()) continue;
    EXPECT_GE(TypePixels(*text), least) << text->text << " in " << text->object().Path() << " at " << TypePixels(*text);
  }
}

/// A card is narrower than a bar cell, so that the longest word of a name, "Lighthouse", shrinks a little there.
constexpr float kCardShareOfBarType = 0.95F;

/// The share of the screen's height that the Upgrade Centre's pages take, whatever the window's shape.
constexpr float kPagesShareOfHeight = 0.7F;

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

TEST(GridLayout, UpgradeCardsFillTheScreenAndShowWholeNamesAboutAsLargeAsTheBarsBesideThePicture) {
  for (const Vec2 screen : kEveryScreen) {
    SCOPED_TRACE(screen.x);
    GridRoom room({.screenSize = screen});
    const float name = BarNamePixels();
    room.Press("Upgrades");
    const Ref<Object> panel = FindObject("UpgradePanel");
    const auto cards = panel->GetAllInTree<ItemUpdateElement>();
    ASSERT_EQ(cards.size(), GridRoom::Catalogue().size());
    for (const Ref<ItemUpdateElement>& card : cards) {
      ExpectReadable(*card, kOutline);
      ExpectTypeAtLeast(card->object(), kCardShareOfBarType * name);
    }
    const Rect pages = ui::PlacementOf(*FindObject("Pages")).ScreenRect();
    EXPECT_GE(pages.Size().y, kPagesShareOfHeight * screen.y) << Show(pages);
    ExpectAllInSight(room, screen);
  }
}

TEST(GridLayout, ThePanelsLabelsAreAsLargeAsTheItemNames) {
  for (const Vec2 screen : kEveryScreen) {
    SCOPED_TRACE(screen.x);
    GridRoom room({.screenSize = screen});
    const float name = BarNamePixels();
    for (const char* tab : {"Characters", "Traps", "Guns", "Bombs", "Machines", "Creatures"}) {
      room.Press(tab);
      ExpectTypeAtLeast(*FindObject("Hud"), name - kSlack);
    }
    for (const char* panel : {"Powers", "Ropes", "Backdrops"}) {
      room.Press(panel);
      ExpectTypeAtLeast(*FindObject("Hud"), name - kSlack);
      room.Press(panel);
    }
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

/// The shapes of screen that the Upgrade Centre pages across: 16:9, 4:3 at two sizes, 16:10 and 20:9.
constexpr std::array kCentreScreens{Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1920, 1200}, Vec2{2400, 1080},
                                    Vec2{800, 600}};
/// Pages that the arrows may take at most: one for each panel.
constexpr int kMostPages = 6;
/// Seconds that a page's slide takes, and a little more.
constexpr float kSlide = 0.6F;
/// Normalized positions of the pages' view closer than this are one page.
constexpr float kSamePage = 1e-4F;

/// Whether all the letters of a text lie within what the screen shows of it.
bool IsWhole(const ui::Writing& shown) { return shown.source && Inside(WritingOnScreen(*shown.source), shown.rect); }

TEST(GridLayout, TheCentresArrowsShowEveryPanelWholeAndTheHintsStayClearOfTheBanner) {
  for (const Vec2 screen : kCentreScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    GridRoom room({.screenSize = screen});
    room.Edit();
    room.Play();  // which brings the banner up
    room.Press("Upgrades");
    const Ref<ui::ScrollView> pages = FindObject("Pages")->Get<ui::ScrollView>();
    ASSERT_TRUE(FindObject("HouseBanner") && FindObject("HouseBanner")->IsActive());

    std::set<const ui::Text*> whole;
    const auto look = [&] {
      const std::vector<ui::Writing> writing = room.Writing();
      for (const ui::Writing& shown : writing) {
        if (!shown.covered && IsWhole(shown)) whole.insert(shown.source.get());
      }
      return writing;
    };
    // A page shows each panel whole or not at all; within a panel, its cards are shown by scrolling its list.
    const auto lookAtPage = [&] {
      const Rect view = ui::PlacementOf(pages->object()).ScreenRect();
      for (const Object* panel : pages->content->object().Children()) {
        const Rect rect = ui::PlacementOf(*panel).ScreenRect();
        const Rect inner{rect.min + Vec2{kSlack, kSlack}, rect.max - Vec2{kSlack, kSlack}};
        EXPECT_TRUE(Inside(rect, view) || !inner.Overlaps(view)) << panel->name << " at " << Show(rect);
      }
      // Whatever the page, the footer's hints are read whole beside the banner.
      const std::vector<ui::Writing> writing = look();
      for (const char* hint : {"blastHint", "starHint"}) {
        const Ref<ui::Text> text = FindObject(hint)->Get<ui::Text>();
        const auto shown = std::ranges::find(writing, text, &ui::Writing::source);
        ASSERT_NE(shown, writing.end()) << hint;
        EXPECT_FALSE(shown->covered) << text->text << " at " << Show(shown->rect);
        EXPECT_TRUE(IsWhole(*shown)) << text->text << " at " << Show(shown->rect);
      }
      for (const Ref<ScrollRectNested>& list : pages->object().GetAllInTree<ScrollRectNested>()) {
        for (const Ref<ItemUpdateElement>& card : list->object().GetAllInTree<ItemUpdateElement>()) {
          list->ScrollTo(&card->object());
          look();
        }
        list->SetNormalizedPosition({0, 1});
      }
    };
    std::vector<float> stops{pages->NormalizedPosition().x};
    lookAtPage();
    while (stops.back() < 1 - kSamePage && std::ssize(stops) < kMostPages) {
      room.Press("NextPage");
      room.Wait(kSlide);
      stops.push_back(pages->NormalizedPosition().x);
      lookAtPage();
    }
    EXPECT_FLOAT_EQ(stops.back(), 1);
    // Back the same way, page by page.
    for (auto stop = stops.rbegin() + 1; stop != stops.rend(); ++stop) {
      room.Press("PreviousPage");
      room.Wait(kSlide);
      EXPECT_NEAR(pages->NormalizedPosition().x, *stop, kSamePage);
    }

    for (const Object* panel : pages->content->object().Children()) {
      for (const Ref<ui::Text>& text : panel->GetAllInTree<ui::Text>()) {
        if (!text->object().IsActive() || text->PlainText().empty()) continue;
        EXPECT_TRUE(whole.contains(text.get())) << text->PlainText() << " in " << text->object().Path();
      }
    }
  }
}

/// Reference units between a strip's edge and its writing.
constexpr float kStripMargin = 12;

TEST(GridLayout, TheFirstVisitKeepsTheBannerStripsHintAndTipsApartAtTheBottom) {
  for (const Vec2 screen : kEveryScreen) {
    for (const bool banner : {false, true}) {
      SCOPED_TRACE(fmt::format("{} wide, banner {}", screen.x, banner));
      TestGame game(kGridRoom, {.screenSize = screen});
      prefs::SetInt("NewCharacter", 1);
      game.Wait(2);  // till the strips' advertisements have loaded
      std::vector<std::pair<std::string, Rect>> panels;
      const auto keep = [&](const std::string& name) {
        const Ref<Object> panel = FindObject(name);
        ASSERT_TRUE(panel) << name;
        panels.emplace_back(name, ui::PlacementOf(*panel).ScreenRect());
      };
      for (const char* tip : {"GrabNote", "PauseNote"}) keep(tip);
      for (const ui::Writing& shown : game.Writing()) {
        EXPECT_FALSE(shown.text.starts_with("Tip:") && shown.covered) << shown.text;
      }
      for (const char* step : {"Step1", "Step2", "Step3", "Step4", "Step5", "Step6"}) game.Press(step);
      if (banner) {
        game.Press("Upgrades");
        game.Press("Back");
      }
      game.Press("Characters");
      game.Press("PlayPause");
      game.RunFrames(2);
      ASSERT_TRUE(game.Shows("Paused."));

      for (const char* panel : {"NativeLong", "NativeLeft", "EditHint"}) keep(panel);
      const Ref<Object> houseBanner = FindObject("HouseBanner");
      ASSERT_EQ(houseBanner && houseBanner->IsActive(), banner);
      if (banner) panels.emplace_back("banner", ui::PlacementOf(*houseBanner->Child("Strip")).ScreenRect());
      for (auto one = panels.begin(); one != panels.end(); ++one) {
        EXPECT_TRUE(Inside(one->second, {{}, screen})) << one->first;
        for (auto other = one + 1; other != panels.end(); ++other) {
          // The tips stand where the strips will, and leave before they come.
          const bool tipAndStrip = one->first.ends_with("Note") && other->first.starts_with("Native");
          EXPECT_TRUE(tipAndStrip || !one->second.Overlaps(other->second)) << one->first << " over " << other->first;
        }
      }
      ExpectAllInSight(game, screen);

      const auto cells = FindAll<ItemUpdateElement>();
      const auto dummy = std::ranges::find(cells, "Dummy", [](const auto& cell) { return cell->title->text; });
      ASSERT_NE(dummy, cells.end());
      const float name = LineHeight(*(*dummy)->title);
      for (const char* strip : {"NativeLong", "NativeLeft"}) {
        for (const Ref<ui::Text>& text : FindObject(strip)->GetAllInTree<ui::Text>()) {
          EXPECT_GE(LineHeight(*text), name - kSlack) << text->text;
          EXPECT_TRUE(Inside(WritingOnScreen(*text), Inset(*FindObject(strip), kStripMargin)))
              << text->text << " at " << Show(WritingOnScreen(*text)) << " in "
              << Show(ui::PlacementOf(*FindObject(strip)).ScreenRect());
        }
      }
    }
  }
}

TEST(GridLayout, EveryTextStandsOutFromWhatLiesBehindIt) {
  GridRoom room;
  for (const char* tab : {"Characters", "Traps", "Guns", "Bombs", "Machines", "Creatures"}) {
    SCOPED_TRACE(tab);
    room.Press(tab);
    room.RunFrames(1);
    ExpectAllInSight(room, {1280, 720});
  }
  room.Press("Upgrades");
  room.RunFrames(1);
  ExpectStandsOut();  // over the room's own controls, which it hides
}

/// How much wider than the coin the ring round it is, so that it reads as a ring round the coin with a gap between
/// them, not as a second coin.
constexpr float kRingOverCoin = 1.3F;

TEST(GridLayout, TheTutorialsRingStaysOnTheScreenAndItsHandHidesNoWriting) {
  constexpr int kFramesOfAPulse = 54;
  for (const Vec2 screen : kEveryScreen) {
    SCOPED_TRACE(screen.x);
    TestGame game(kGridRoom, {.screenSize = screen});
    game.RunFrames(2);
    for (const char* step : {"Step1", "Step2", "Step3", "Step4", "Step5", "Step6"}) {
      SCOPED_TRACE(step);
      const Ref<Object> ring = FindObject(step) ? FindObject(step)->Child("ring") : nullptr;
      ASSERT_TRUE(ring);
      for (int frame = 0; frame < kFramesOfAPulse; frame += 6) {
        EXPECT_TRUE(Inside(ui::PlacementOf(*ring).ScreenRect(), {{}, screen}))
            << Show(ui::PlacementOf(*ring).ScreenRect());
        game.RunFrames(6);
      }
      ExpectAllInSight(game, screen);
      if (std::string_view(step) == "Step6") {  // the one round the coin counter's coin
        const Rect coin = ui::PlacementOf(*FindObject("Gold")->Child("icon")).ScreenRect();
        const Rect around = ui::PlacementOf(*ring).ScreenRect();
        EXPECT_LT(Distance(around.Center(), coin.Center()), kSlack + 1) << Show(around) << " round " << Show(coin);
        EXPECT_GE(around.Size().x, kRingOverCoin * coin.Size().x) << Show(around) << " round " << Show(coin);
      }
      game.Press(step);
    }
  }
}

}  // namespace
