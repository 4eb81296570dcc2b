/*
 * Measures what a player sees in the sandbox scenes on three screen sizes: the item bar's names
 * and pictures, the cover of the scenery and the contrast of the texts. The tests start a new game
 * for each screen size, bring it to a state by presses and taps, and then measure the laid-out
 * rectangles, the captured pixels or the faint texts. The contrast check judges what is showing
 * when it is called, so the presses and waits before it decide what is covered.
 */
#include <array>

#include "controls/camera_rig.h"
#include "controls/item_bar.h"
#include "controls/item_cell.h"
#include "controls/item_tab.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/sandbox.h"
#include "support/writing.h"

using namespace engine;
using controls::ItemBar;

namespace {

// Widths to heights of about 1.78, 1.33 and 2.22. The narrowest and the widest shape strain a
// layout in opposite ways, so keep both when changing the list.
constexpr std::array kScreens{Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}};

/// Reference units from a cell's edge that the orange ring of a selected cell covers.
constexpr float kSelectionRing = 11;
/// Long names go onto two lines rather than shrink far below the type of the short ones.
constexpr float kSmallestTypeShare = 0.8F;

TEST(SandboxLayout, BarCellsShowWholeNamesInLargeTypeBelowTheirPicture) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    for (const Vec2 screen : kScreens) {
      SCOPED_TRACE(fmt::format("scene {} at {}x{}", static_cast<int>(scene), screen.x, screen.y));
      Sandbox game(scene, {.screenSize = screen});
      for (const auto& tab : ItemBar::Current()->ItemCategories) {
        if (ItemBar::Current()->currentCategories != tab) game.Press(tab->button->object().name);
        // An empty tab would let the loop below pass without measuring anything, so it ends the
        // test instead.
        ASSERT_FALSE(tab->items.empty());
        for (const auto& cell : tab->items) {
          const ui::Text& label = *cell->label;
          const Rect name = WritingOnScreen(label);
          const Rect picture = ui::PlacementOf(cell->itemImg->object()).ScreenRect();
          // The name must stay clear of the ring too, so the cell's rectangle is first shrunk by
          // the ring's width.
          EXPECT_TRUE(Inside(name, Inset(cell->object(), kSelectionRing)))
              << label.text << " at " << Show(name) << " in " << Show(ui::PlacementOf(cell->object()).ScreenRect());
          EXPECT_FALSE(name.Overlaps(picture)) << label.text << " at " << Show(name) << ", picture " << Show(picture);
          // Compares the type size after layout with the size asked for: a label of size 30 may
          // shrink to 24, but no further.
          EXPECT_GE(label.LaidOut(ui::PlacementOf(label.object()).size).size, kSmallestTypeShare * label.size)
              << label.text;
        }
      }
    }
  }
}

/// In no sprite, so that wherever it shows, the camera sees past the scenery.
constexpr Color kBareColor{1, 0, 1, 1};

TEST(SandboxLayout, SceneryFillsTheViewWhereverTheCameraGoes) {
  for (const TestScene scene : {kPlovik, kKelmar}) {
    for (const Vec2 screen : kScreens) {
      SCOPED_TRACE(fmt::format("scene {} at {}x{}", static_cast<int>(scene), screen.x, screen.y));
      Sandbox game(scene, {.screenSize = screen});
      const auto rig = controls::CameraRig::Current();
      const auto camera = Camera::Main();
      camera->background = kBareColor;
      for (const float size : {rig->minZoom, rig->maxZoom}) {
        // The corners of the rig's range are where a view reaches furthest out. With the two zoom
        // limits they make eight views for each scene and screen, and the camera is put there
        // directly, without gestures.
        for (const Vec2 at : {Vec2{rig->minX, rig->minY}, Vec2{rig->minX, rig->maxY}, Vec2{rig->maxX, rig->minY},
                              Vec2{rig->maxX, rig->maxY}}) {
          camera->size = size;
          camera->object().SetPosition(at);
          const PixelBuffer picture = CaptureFrame();
          const auto bare = std::ranges::count(picture.All(), Pixel::From(kBareColor));
          EXPECT_EQ(bare, 0) << "size " << size << " at " << at.x << ", " << at.y << ", view " << Show(camera->View());
        }
      }
    }
  }
}

/// The least contrast of text that a player must read.
constexpr float kReadableContrast = 4.5F;

// Adds a failure for each faint text without ending the test, so one run lists them all. The
// screen's name goes into the message because the same text may show in several states.
void ExpectReadable(const std::string& screen) {
  for (const FaintText& faint : FaintTexts(kReadableContrast)) {
    ADD_FAILURE() << screen << ": " << faint.text << " at " << Show(faint.writing) << " stands out by "
                  << faint.contrast << " to 1";
  }
}

TEST(SandboxLayout, TextsStandOutFromWhatLiesBehindThem) {
  for (const Vec2 screen : kScreens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    {
      Sandbox game(kPlovik, {.screenSize = screen});
      ExpectReadable("Plovik bar");
      game.Tap(game.Screen({3, -0.8F}));  // on the floor
      ASSERT_TRUE(game.Shows("INVALID LOCATION"));
      ExpectReadable("Plovik toast");  // while it is at full strength, before it fades
      game.Wait(1);
      for (const char* panel : {"More", "Toolbox", "Rope", "Powers"}) {
        game.Press(panel);
        game.Wait(0.5F);
        ExpectReadable(panel);
        game.Press(panel);
      }
      game.Tap(game.Screen(game.Place("Dummy", {0, 2})->Position()));
      game.Wait(0.5F);
      ASSERT_TRUE(game.Shows("Properties"));
      ExpectReadable("properties");
      game.Press("More");
      game.Press("Rate us");
      game.Wait(0.5F);
      ExpectReadable("rating");
      // Loading the scene again leaves the rating screen behind, so that the help is judged over a
      // new room.
      game.Load(kPlovik);
      game.Press("Help");
      // Each page is judged before Next is pressed, so page 1 is the one that Help opened. The
      // press after page 7 is followed by no check.
      for (int page = 1; page <= 7; ++page) {
        game.Wait(0.5F);
        ExpectReadable(fmt::format("help page {}", page));
        game.Press("Next");
      }
    }
    {
      Sandbox game(kKelmar, {.screenSize = screen});
      // Unlike in the Plovik part, an item is picked before the tap on the floor that brings up
      // the message.
      game.Pick(game.Items().front().itemName);
      game.Wait(0.3F);
      game.Tap(game.Screen({3, -0.8F}));  // on the floor
      ASSERT_TRUE(game.Shows("Invalid location"));
      ExpectReadable("Kelmar toast");
      game.Wait(1);
      game.Press("Tab Titan");
      ExpectReadable("Kelmar bar");
      game.Press("Powers");
      game.Wait(0.5F);
      ExpectReadable("Kelmar powers");
      game.Press("Help");
      for (int page = 1; page <= 7; ++page) {
        game.Wait(0.5F);
        ExpectReadable(fmt::format("Kelmar help page {}", page));
        game.Press("Next");
      }
    }
    for (const TestScene menu : {kPlovikMenu, kKelmarMenu}) {
      TestGame game(menu, {.screenSize = screen});
      game.Wait(0.5F);
      ExpectReadable(fmt::format("menu {}", static_cast<int>(menu)));
      game.Press("Settings");
      game.Wait(0.5F);
      ExpectReadable(fmt::format("settings {}", static_cast<int>(menu)));
    }
  }
}

}  // namespace
