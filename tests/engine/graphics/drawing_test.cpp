/*
 * Draws small scenes and offscreen pictures from SVG files that the tests write themselves, and
 * compares single pixels with plain colours. The fixture sets up a runtime on a temporary content
 * folder; Build then makes objects from JSON, and ExpectFrame captures a frame and looks up world
 * points in it. Tests of the painter skip the scene and draw through PaintOffscreen, whose ground
 * is black. World, screen and picture coordinates all count y upwards, while the SVG shapes count
 * it downwards. Refused files are checked by the exception's text, and those that could block are
 * tried in a child process.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/graphics/camera.h"
#include "engine/graphics/lightning_bolt.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tile_map.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene/template.h"
#include "engine/value.h"
#include "harness/temporary_folder.h"
#include "support/child_process.h"
#include "support/odd_files.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

/// Red and green above, blue and yellow below.
constexpr const char* kQuarters =
    R"(<rect width="50" height="50" fill="#f00"/><rect x="50" width="50" height="50" fill="#0f0"/>
    <rect y="50" width="50" height="50" fill="#00f"/><rect x="50" y="50" width="50" height="50" fill="#ff0"/>)";

struct Spot {
  Vec2 world;
  Pixel expected;
};

/// A black world 10 units across, at 40 pixels a unit, with a few plain sprites one unit square.
class DrawingTest : public testing::Test {
 protected:
  DrawingTest() {
    std::filesystem::create_directories(folder_.Path() / "sprites");
    WriteSprite("quarters", "", kQuarters);
    WriteSprite("white", "", R"(<rect width="100" height="100" fill="#fff"/>)");
    // 20 pixels a unit give a picture of 20 by 20, coarse enough to edit single pixels. The
    // circle's radius is 0.45 units, which the mask test relies on.
    WriteSprite("disc", R"(data-pixels="20")", R"(<circle cx="50" cy="50" r="45" fill="#fff"/>)");
  }

  void WriteSprite(const std::string& name, const std::string& attributes, const std::string& shapes) {
    std::ofstream(folder_.Path() / "sprites" / (name + ".svg"))
        << R"(<svg viewBox="0 0 100 100" )" << attributes << ">" << shapes << "</svg>";
  }
  static Ref<Object> Build(std::string_view json) { return InstantiateTree(Value::Parse(json, "test")); }

  static void ExpectFrame(std::initializer_list<Spot> spots) {
    // One capture serves all spots of a call, so they describe the same moment.
    const PixelBuffer frame = CaptureFrame();
    for (const auto& [world, expected] : spots) {
      const Vec2 pixel = WorldToScreen(world);
      const Pixel seen = frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      // The three channel differences together may reach 9, which forgives rounding but not a
      // wrong colour. Alpha is not compared.
      EXPECT_LE(std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b), 9)
          << "at " << world.x << ", " << world.y << ": " << +seen.r << " " << +seen.g << " " << +seen.b;
    }
  }
  template <class Predicate>
  static int64_t Count(const PixelBuffer& picture, Predicate matches) {
    return std::ranges::count_if(picture.All(), matches);
  }

  harness::TemporaryFolder folder_;
  // Declared after the folder, whose path it takes, and so destroyed before the folder is removed.
  Runtime runtime_{{.contentFolder = folder_.Path(), .dataFolder = folder_.Path(), .screenSize = {400, 400}}};
};

TEST_F(DrawingTest, SpritesFollowPivotPoseFlipAndTint) {
  // Pivot 0 0 is the picture's upper left corner, so hung at (-4, 4) it fills x from -4 to -3 and
  // y from 3 to 4. Flipped at (4, 4) it extends to the left of its pivot instead, with red next to
  // the pivot and green beyond.
  WriteSprite("hung", R"(data-pivot="0 0")", kQuarters);
  Build(R"({"children": [
      {"position": [-4, 4], "components": {"SpriteRenderer": {"sprite": "hung"}}},
      {"angle": 90, "scale": [2, 2], "components": {"SpriteRenderer": {"sprite": "quarters"}}},
      {"position": [4, 4], "components": {"SpriteRenderer": {"sprite": "hung", "flipX": true}}},
      {"position": [0, -3], "components": {"SpriteRenderer": {"sprite": "white", "color": "#ff0000"},
                                           "SpriteRenderer#light": {"sprite": "quarters", "additive": true}}}]})");
  // The quarter turn is anticlockwise: red moves from the upper left to the lower left, green to
  // the upper left. In the last spot the additive green falls on a red sprite and makes yellow.
  ExpectFrame({{{-3.75, 3.75}, kRed},
               {{-3.25, 3.25}, kYellow},
               {{-4.25, 3.75}, kBlack},
               {{-0.8, -0.8}, kRed},
               {{-0.8, 0.8}, kGreen},
               {{3.25, 3.75}, kGreen},
               {{0.25, -2.75}, kYellow}});
}

TEST_F(DrawingTest, SortsByOrderThenTreeAndKeepsGroupsTogether) {
  // The group's members have orders 99 and 98, but these count only among themselves. Against the
  // others the whole group stands at 4, below both sprites of order 5, of which the later one in
  // the tree wins.
  const Ref<Object> root = Build(R"({"children": [
      {"name": "first", "components": {"SpriteRenderer": {"sprite": "white", "color": "#ff0000", "order": 5}}},
      {"name": "second", "components": {"SpriteRenderer": {"sprite": "white", "color": "#00ff00", "order": 5}}},
      {"components": {"SortingGroup": {"order": 4}, "SpriteRenderer": {"sprite": "white", "order": 99}},
       "children": [{"components": {"SpriteRenderer": {"sprite": "quarters", "order": 98}}}]}]})");
  ExpectFrame({{{}, kGreen}});
  root->Child("second")->SetActive(false);
  ExpectFrame({{{}, kRed}});
  // With both sprites gone the group shows, and in it white at 99 covers the quarters at 98.
  root->Child("first")->Get<Renderer>()->SetEnabled(false);
  ExpectFrame({{{}, kWhite}});
}

TEST_F(DrawingTest, EditedPixelsShowAtOnceStayPrivateAndSurviveCloning) {
  const char* json = R"({"scale": [2, 2], "components": {"SpriteRenderer": {"sprite": "disc"}}})";
  const Ref<SpriteRenderer> wounded = Build(json)->Get<SpriteRenderer>();
  // A second object from the same sprite file, 3 units to the left. It must stay white where the
  // first is marked, since edits belong to one renderer.
  Build(json)->SetPosition({-3, 0});
  const auto mark = [](SpriteRenderer& renderer, Vec2 world, Pixel color) {
    const Vec2 pixel = renderer.WorldToPixel(world);
    renderer.EditPixels().Set(static_cast<int>(pixel.x), static_cast<int>(pixel.y), color);
  };

  mark(*wounded, {0.25, -0.45}, kRed);
  ExpectFrame({{{0.25, -0.45}, kRed}, {{0.25, 0.45}, kWhite}, {{-2.75, -0.45}, kWhite}});
  // This edit comes after a frame has already shown the edited picture, so it fails if the pixels
  // are handed on only the first time.
  mark(*wounded, {0.25, 0.45}, kBlue);
  ExpectFrame({{{0.25, 0.45}, kBlue}});

  // The clone is made with the red mark in place. Erasing the mark on the original afterwards must
  // uncover the black ground there and leave the clone's copy red.
  Clone(wounded->object(), {3, 0}, 0);
  mark(*wounded, {0.25, -0.45}, {});
  ExpectFrame({{{0.25, -0.45}, kBlack}, {{3.25, -0.45}, kRed}});
}

TEST_F(DrawingTest, ErasingEveryPixelLeavesNoRim) {
  const auto renderer =
      Build(R"({"scale": [5, 5], "components": {"SpriteRenderer": {"sprite": "disc"}}})")->Get<SpriteRenderer>();
  EXPECT_EQ(renderer->Pixels().Size(), Vec2(20, 20));
  // Every pixel of the picture is either clear or solid, so none of the circle's edge is kept as a
  // half-transparent rim that would remain once the solid pixels are gone.
  EXPECT_EQ(Count(renderer->Pixels(), [](Pixel p) { return p.a != 0 && p.a != 255; }), 0);
  std::ranges::fill(renderer->EditPixels().All(), Pixel{});
  EXPECT_EQ(Count(CaptureFrame(), [](Pixel p) { return p != kBlack; }), 0);
}

TEST_F(DrawingTest, PicturesStaySharpAndHaveNoDarkFringeOrSeam) {
  const PixelBuffer enlarged = PaintOffscreen({400, 400}, [](Painter& painter) {
    painter.DrawStretched(Sprite::Named("quarters"), {{0, 0}, {400, 400}});
  });
  // The seam lies at x = 200. Two pixels to its left and one to its right the colours must already
  // be pure, so enlarging may not blur them into each other.
  EXPECT_EQ(enlarged.At(198, 100), kBlue);
  EXPECT_EQ(enlarged.At(201, 100), kYellow);

  const PixelBuffer whiteOnWhite = PaintOffscreen({100, 100}, [](Painter& painter) {
    // A tile is 13.3 by 17.1 pixels, so the joints fall between pixels, where a poor join would
    // let the black ground through.
    painter.DrawTiled(Sprite::Named("white"), {{0, 0}, {100, 100}}, {{0.3, 0.6}, {13.6, 17.7}});
    PixelBuffer dot(3, 3);
    // One white pixel amid untouched ones. Enlarged over white, it would get a grey ring if the
    // colour of its clear neighbours were mixed in.
    dot.Set(1, 1, kWhite);
    painter.DrawSprite(Sprite::FromPixels(dot, 3), {{20, 20}, 20, {40, 40}});
    painter.DrawSprite(Sprite::Named("disc"), {{50, 50}, 20, {77, 77}});
  });
  EXPECT_EQ(Count(whiteOnWhite, [](Pixel p) { return p.r < 250; }), 0);
}

TEST_F(DrawingTest, PicturesKeepApartOnSheetsAndReturnAfterTheirSheetIsDropped) {
  constexpr int kPictures = 180;  // More than all sheets hold.
  constexpr Vec2 kSize{280, 280};
  // Runs from 60 to 239, so each picture has a red of its own within a byte, and a mix-up on the
  // sheets shows as a wrong shade.
  const auto shade = [](int index) { return static_cast<uint8_t>(60 + index); };
  for (int i = 0; i < kPictures; ++i) {
    // Clear at one corner, and solid up to the edges at the opposite one.
    WriteSprite(std::to_string(i), "",
                fmt::format(R"svg(<path d="M0 0H100L0 100Z" fill="rgb({},0,0)"/>)svg", shade(i)));
  }
  // The second round asks for pictures whose sheets may have been given up since the first, so
  // they must come back unchanged.
  for (int i = 0; i < 2 * kPictures; ++i) {
    const PixelBuffer seen = PaintOffscreen(kSize, [&](Painter& painter) {
      painter.DrawStretched(Sprite::Named(std::to_string(i % kPictures)), {{}, kSize});
    });
    const Pixel expected{shade(i % kPictures), 0, 0, 255};
    // Three spots in the solid corners and one just above the diagonal. The clear corner at the
    // lower right is checked below, where a neighbour on the sheet could bleed in.
    for (const auto& [x, y] : {std::pair{0, 279}, {0, 10}, {270, 279}, {137, 142}})
      ASSERT_EQ(seen.At(x, y), expected) << i;
    ASSERT_EQ(seen.At(279, 0), kBlack) << i;
  }
}

TEST_F(DrawingTest, AStillIsExactWhileLiveFramesWaitForASharperPicture) {
  const auto object = Build(R"({"components": {"SpriteRenderer": {"sprite": "quarters"}}})");
  DrawFrameUnseen();
  object->SetLocalScale({8, 8});
  DrawFrameUnseen();
  // The object has just grown eightfold. The spots are 2 pixels from the seam on either side,
  // where a small picture stretched to this size would still be blurred.
  ExpectFrame({{{-0.05, 2}, kRed}, {{0.05, 2}, kGreen}});
  DrawFrameUnseen();
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndTilesRepeat) {
  WriteSprite(
      "framed", R"(data-border="20 20 20 20")",
      R"(<rect width="100" height="100" fill="#f00"/><rect x="20" y="20" width="60" height="60" fill="#00f"/>)");
  Build(R"({"children": [
      {"position": [0, 3], "components": {"SpriteRenderer": {"sprite": "framed", "drawMode": "sliced", "size": [8, 2]}}},
      {"components": {"SpriteRenderer": {"sprite": "quarters", "drawMode": "tiled", "size": [2.5, 1]}}}]})");
  // The border is 0.2 units wide. Stretched along with the sprite it would be 1.6 wide at the
  // sides and 0.4 high at the top, and the two blue spots would be red.
  ExpectFrame({{{-3.9, 3}, kRed}, {{-3.4, 3}, kBlue}, {{0, 3.9}, kRed}, {{0, 3.7}, kBlue}});
  // Tiles start at the left edge, -1.25, and repeat every unit. The third begins at 0.75 and is
  // cut off at 1.25, so 1 is red and 1.5 lies outside.
  ExpectFrame({{{-1, 0.25}, kRed}, {{0.5, 0.25}, kGreen}, {{1, 0.25}, kRed}, {{1.5, 0.25}, kBlack}});
}

TEST_F(DrawingTest, OutlineLimitsThePictureAndHighlightRimsIt) {
  const auto renderer =
      Build(R"({"scale": [4, 4], "components": {"SpriteRenderer": {"sprite": "quarters", "flipX": true,
      "highlight": "#ffffff", "highlightWidth": 0.2}}})")
          ->Get<SpriteRenderer>();
  // Clockwise, and without the top right quarter.
  renderer->SetOutline({{-0.5, -0.5}, {-0.5, 0.5}, {0, 0.5}, {0, 0}, {0.5, 0}, {0.5, -0.5}});
  // The missing quarter is at the upper right although the picture is flipped, so the outline is
  // not mirrored with it. The black spot, 0.5 from the nearest edges, also shows that the rim
  // keeps its 0.2 units instead of growing with the scale of 4.
  ExpectFrame({{{-1, 1}, kGreen}, {{1, -1}, kBlue}, {{0.5, 0.5}, kBlack}, {{0.1, 1}, kWhite}, {{-2.1, 0}, kWhite}});
}

TEST_F(DrawingTest, MasksActAsWindowsOrHoles) {
  const auto mask = Build(R"({"scale": [4, 4], "components": {"SpriteMask": {"sprite": "disc"}},
      "children": [{"scale": [2, 2], "components": {"SpriteRenderer": {"sprite": "quarters"}}}]})")
                        ->Get<SpriteMask>();
  // At scale 4 the disc has a radius of 1.8. The spot (1.8, 1.8) is 2.5 from the centre but still
  // within the mask's square, so the shape decides and not its bounds.
  ExpectFrame({{{-1, 1}, kRed}, {{1.8, 1.8}, kBlack}, {{3, -3}, kBlack}});
  mask->hidesInside = true;
  ExpectFrame({{{-1, 1}, kBlack}, {{1.8, 1.8}, kGreen}, {{3, -3}, kYellow}});
  mask->SetEnabled(false);
  ExpectFrame({{{-1, 1}, kRed}});
}

TEST_F(DrawingTest, LinesAndTileMapsCoverTheirShapes) {
  // The first line repeats its starting point, a piece without length that must not upset the
  // drawing. Its points are relative to the object at (0, 4), while the second line's are world
  // points, so its position of (9, 9) has no effect.
  const Ref<Object> root = Build(R"({"children": [
      {"position": [0, 4], "components": {"LineRenderer": {"points": [[-4, 0], [-4, 0], [4, 0]], "worldSpace": false,
          "width": 1, "sprite": "quarters"}}},
      {"position": [9, 9], "components": {"LineRenderer": {"points": [[-4, 2], [4, 2]], "width": 0.4, "color": "#00ff00",
          "outlineWidth": 0.2, "outlineColor": "#ffffff"}}},
      {"position": [1, -4], "components": {"TileMap": {"cellSize": 1, "tile": "quarters", "blocks": [[0, 0, 2, 0]]}}}]})");
  // The line's sprite repeats every unit: from x = 2 to 3 it shows red at the upper left and
  // yellow at the lower right. The green line reaches 0.2 from its middle and the white outline
  // 0.2 further, so 2.3 is white and 2.5 black.
  ExpectFrame(
      {{{2.25, 4.25}, kRed}, {{2.75, 3.75}, kYellow}, {{0, 2}, kGreen}, {{0, 2.3}, kWhite}, {{0, 2.5}, kBlack}});
  // A block names its first and last cell, both included, so 0 to 2 makes three cells, from x = 1
  // to 4.
  ExpectFrame({{{3.25, -3.25}, kRed}, {{4.25, -3.25}, kBlack}});
}

TEST_F(DrawingTest, TileMapListsCellsOnceAndConvertsPoints) {
  const auto map = Build(R"({"position": [0.1, -4.3],
      "components": {"TileMap": {"blocks": [[0, 0, 0, 1], [-1, 0, 0, 0]]}}})")
                       ->Get<TileMap>();
  // The blocks overlap in cell (0, 0), which may appear only once.
  EXPECT_EQ(map->Cells(), (std::vector<Cell>{{-1, 0}, {0, 0}, {0, 1}}));
  // Relative to the map the point is (-0.1, 0.3). Cells round down and not towards zero, so -0.1
  // belongs to cell -1.
  EXPECT_EQ(map->WorldToCell({0, -4}), (Cell{-1, 1}));
  for (int i = -40; i <= 40; ++i) EXPECT_EQ(map->WorldToCell(map->CellToWorld({i, i})), (Cell{i, i}));
}

TEST_F(DrawingTest, BoltShowsWhileCastAndLeavesChanceAlone) {
  const auto bolt =
      Build(R"({"components": {"LightningBolt": {"direction": [0, -2], "maxDistance": 3, "width": 0.2}}})")
          ->Get<LightningBolt>();
  ExpectFrame({{{0, -0.03}, kBlack}});
  SeedRandom(7);
  // The number that this seed yields first. Casting between the same seed and the draw below must
  // not use up a number, or the bolt's look would alter the game's course.
  const float next = RandomFloat();
  SeedRandom(7);
  bolt->Cast();
  // The direction has length 2 but the reach stays 3. Taken as it is, it would carry the bolt to
  // -6, past the black spot.
  ExpectFrame({{{0, -0.03}, kWhite}, {{0, -4.5}, kBlack}});
  EXPECT_EQ(RandomFloat(), next);
  bolt->Stop();
  ExpectFrame({{{0, -0.03}, kBlack}});
}

TEST_F(DrawingTest, CameraConvertsPointsAndKeepsItsWidthInView) {
  const auto camera = Build(R"({"position": [100, 2], "components": {"Camera": {"size": 2, "background": "#0000ff"},
      "SpriteRenderer": {"sprite": "quarters"}}})")
                          ->Get<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  // Size is half the height in view, so 400 pixels show 4 units and the view begins at (98, 0).
  // The point lies 3 units from there each way, at 100 pixels a unit.
  EXPECT_EQ(WorldToScreen({101, 3}), Vec2(300, 300));
  EXPECT_EQ(ScreenToWorld({0, 0}), Vec2(98, 0));
  ExpectFrame({{{99.75, 2.25}, kRed}, {{101, 3}, kBlue}});

  camera->minWidth = 16;
  // The wider screen alone would show 8 by 4 units. As at least 16 must fit across, the height
  // grows in step to 8, around the same centre.
  SetScreenSize({400, 200});
  EXPECT_EQ(camera->View(), (Rect{{92, -2}, {108, 6}}));
  ExpectFrame({{{100.25, 2.25}, kGreen}});
  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(DrawingTest, TextWrapsAndKeepsWhatIsNoMarkup) {
  const TextStyle style{.size = 20, .wrap = true};
  const Vec2 word = MeasureText("tumble", style);
  EXPECT_EQ(MeasureText("<color=#ff0000>tum</color>ble", style), word);
  // Room for one and a half words makes four lines: the first two words, the empty line and the
  // last word. The width stays that of one word, so the space at the break is not counted.
  EXPECT_EQ(MeasureText("tumble tumble\n\ntumble", style, word.x * 1.5F), word * Vec2(1, 4));
  // A word that fits exactly must not be broken.
  EXPECT_EQ(MeasureText("tumble", style, word.x), word);
  // Too narrow for anything, the text breaks after each character. There are three characters in
  // six bytes, so splitting by bytes would give more lines.
  EXPECT_EQ(MeasureText("aé★", style, 1).y, 3 * word.y);
  // Only tags that are understood vanish. A lone bracket and a colour that cannot be read stay as
  // text, though the closing tag is still removed.
  EXPECT_EQ(PlainText("<b>1 < 2</b> <color=nope>x</color><"), "1 < 2 <color=nope>x<");
}

TEST_F(DrawingTest, TextLandsWhereItIsMeasuredInItsColours) {
  const auto inkOf = [](const TextStyle& style, const Rect& rect, Pixel ink) {
    const PixelBuffer picture = PaintOffscreen(
        {400, 200}, [&](Painter& painter) { painter.DrawText("HHHH<color=#ff0000>HHHH</color>", rect, style); });
    // Begins inside out, with its minimum at the far corner and its maximum at zero, so that the
    // first matching pixel sets both.
    Rect bounds{picture.Size(), {}};
    for (int i = 0; i < 400 * 200; ++i) {
      if (picture.All()[i] == ink) bounds = bounds.Including({i % 400, i / 400});
    }
    return bounds;
  };
  const Rect whole{{0, 0}, {400, 200}};
  const TextStyle style{.size = 40, .align = TextAlign::kRight, .outlineWidth = 3, .outlineColor = kBlue.ToColor()};
  const float half = MeasureText("HHHH", style).x;
  // The line is right-aligned and its second half is red, so red begins one half from the right
  // edge and white two halves from it.
  const Rect red = inkOf(style, whole, kRed);
  EXPECT_NEAR(red.min.x, 400 - half, 5);
  EXPECT_NEAR(red.max.x, 400, 6);
  EXPECT_NEAR(red.Center().y, 100, 2);
  EXPECT_NEAR(inkOf(style, whole, kWhite).min.x, 400 - 2 * half, 5);
  EXPECT_NEAR(inkOf(style, whole, kBlue).max.y, red.max.y + 3, 1);
  EXPECT_NEAR(inkOf(style, whole, kBlue).min.y, red.min.y - 3, 1);
  EXPECT_NEAR(inkOf({.size = 80, .shrinkToFit = true}, {{0, 0}, {200, 200}}, kRed).max.x, 194, 6);
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirScope) {
  const PixelBuffer picture = PaintOffscreen({4, 1}, [](Painter& painter) {
    const Rect all = painter.View();
    // Outside the scope this leaves pixels 1 to 3. Inside, the clip to 0 to 2 can only narrow it,
    // so red reaches pixel 1 alone; the next clip has nothing in common with that, and blue paints
    // nothing. Once the scope ends the first clip applies again and green reaches pixel 3.
    painter.Clip(Rect{{1, 0}, {4, 1}});
    {
      const Painter::Scope scope(painter);
      painter.Clip(Rect{{0, 0}, {2, 1}});
      painter.FillRect(all, kRed.ToColor());
      painter.Clip(Rect{{3, 0}, {4, 1}});
      painter.FillRect(all, kBlue.ToColor());
    }
    painter.FillRect({{3, 0}, {4, 1}}, kGreen.ToColor());
  });
  EXPECT_THAT(std::vector(picture.All().begin(), picture.All().end()),
              testing::ElementsAre(kBlack, kRed, kBlack, kGreen));
}

TEST_F(DrawingTest, BadFilesAreNamed) {
  WriteSprite("bent", R"(data-pivot="1 x")", "");
  EXPECT_THAT([] { Sprite::Named("bent"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("bent.svg: data-pivot")));
  EXPECT_THROW(Sprite::Named("absent"), DataError);
  MakeOversized(folder_.Path() / "sprites/large.svg");
  EXPECT_THAT([] { Sprite::Named("large"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string("large.svg: ") + kOversizedProblem)));
  // The target is a folder, which cannot be written as a file.
  EXPECT_THROW(SavePng({2, 2}, folder_.Path()), std::runtime_error);
}

TEST_F(DrawingTest, APictureWhosePixelsWouldNotFitInMemoryIsRefused) {
  // Pixels are viewBox units times data-pixels over 100, so 6500 at 64 makes 4160. Without the
  // attribute one unit is one pixel. An absurd density is reported as such, even where the size
  // would be too large as well.
  const std::pair<const char*, const char*> refused[] = {
      {R"(viewBox="0 0 100 100" data-pixels="0")", "data-pixels must be above 0 and at most 400"},
      {R"(viewBox="0 0 100 100" data-pixels="401")", "data-pixels must be above 0 and at most 400"},
      {R"(viewBox="0 0 50 60" data-pixels="100000")", "data-pixels must be above 0 and at most 400"},
      {R"(viewBox="0 0 4097 100")", "is 4097 by 100 pixels, and may be 4096 on a side at most"},
      {R"(viewBox="0 0 100 6500" data-pixels="64")", "is 64 by 4160 pixels, and may be 4096 on a side at most"},
  };
  int number = 0;
  for (const auto& [root, complaint] : refused) {
    const std::string name = "huge" + std::to_string(number++);
    std::ofstream(folder_.Path() / "sprites" / (name + ".svg")) << "<svg " << root << "><rect width=\"9\"/></svg>";
    EXPECT_THAT([&] { Sprite::Named(name); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(name + ".svg: " + complaint)))
        << root;
  }
  std::ofstream(folder_.Path() / "sprites/widest.svg") << R"(<svg viewBox="0 0 1024 100" data-pixels="400"/>)";
  // The largest case that is allowed, 1024 times 4, with both limits met exactly.
  EXPECT_EQ(Sprite::Named("widest").Pixels().Width(), 4096);
}

TEST_F(DrawingTest, AShotIsWrittenOnlyToARegularFile) {
  namespace fs = std::filesystem;
  for (const auto& [kind, make, leadsNowhere] : OddFilesToWrite()) {
    SCOPED_TRACE(kind);
    const harness::TemporaryFolder folder;
    const fs::path file = folder.Path() / "shot.png";
    // A file beside the target whose contents must survive, in case the odd file leads to it.
    std::ofstream(folder.Path() / "elsewhere") << "kept";
    make(file);
    // The child says by its exit code that the shot was refused, naming the file, rather than waited or written
    // through.
    const std::optional<int> code = ExitCodeWithin(kOddFileSeconds, [&] {
      try {
        SavePng({2, 2}, file);
      } catch (const DataError& refused) {
        return std::string_view(refused.what()).starts_with(file.string() + ": ") ? 0 : 1;
      }
      return 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "shot.png.absent"));
    std::ifstream kept(folder.Path() / "elsewhere");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  }
  const fs::path shot = folder_.Path() / "shot.png";
  SavePng({2, 2}, shot);
  // Writing again over the regular file from the first call has to work.
  SavePng({3, 3}, shot);
  EXPECT_GT(fs::file_size(shot), 0U);
}

}  // namespace
}  // namespace engine
