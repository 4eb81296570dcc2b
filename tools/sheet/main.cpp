// Draws a labelled contact sheet of the sprites whose names start with the given prefixes.
#include <fmt/core.h>

#include <span>

#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/runtime.h"
#include "engine/scene/content.h"

namespace {

using namespace engine;

// In pixels.
constexpr Vec2 kCellSize{200, 200};
constexpr float kLabelHeight = 38;
constexpr float kPadding = 8;
constexpr float kLargestPixelsPerUnit = 250;
constexpr float kPivotRadius = 3;

constexpr int kMostColumns = 9;
constexpr Color kBackdrop{0.56F, 0.62F, 0.7F};
constexpr Color kLabelBackdrop{0.137F, 0.157F, 0.22F};
constexpr Color kPivotColor{1, 0, 1};

std::vector<Sprite> SpritesStartingWith(std::span<char*> prefixes) {
  std::vector<Sprite> sprites;
  for (const std::string& name : ContentNames("sprites", ".svg")) {
    // A name that matches several prefixes is still listed once, and the sheet follows the order
    // of ContentNames, not that of the prefixes.
    if (std::ranges::any_of(prefixes, [&](const char* prefix) { return name.starts_with(prefix); })) {
      sprites.push_back(Sprite::Named(name));
    }
  }
  return sprites;
}

void DrawCell(Painter& painter, const Sprite& sprite) {
  const Rect label{{1, 1}, {kCellSize.x - 1, kLabelHeight}};
  const Rect stage{{1, kLabelHeight}, kCellSize - Vec2(1, 1)};
  painter.FillRect(label, kLabelBackdrop);
  painter.FillRect(stage, kBackdrop);

  const Vec2 size = sprite.Size();
  const Vec2 room = stage.Size() - Vec2(2, 2) * kPadding;
  // The tightest of three limits wins. The room is 182 by 145 pixels, so a sprite of 2 by 1 units
  // gets min(91, 145, 250) = 91 pixels per unit, while one of 0.1 by 0.1 stops at 250 and stays
  // small.
  const float scale = std::min({room.x / size.x, room.y / size.y, kLargestPixelsPerUnit});
  // Shifts the sprite's origin so that the middle of its bounds, not its pivot, lands in the
  // middle of the stage.
  const Vec2 pivot = stage.Center() - sprite.Bounds().Center() * scale;
  painter.DrawSprite(sprite, {pivot, 0, {scale, scale}});
  painter.FillCircle(pivot, kPivotRadius, kPivotColor);
  painter.DrawText(fmt::format("{}\n<color=grey>{:.3g} x {:.3g}</color>", sprite.Name(), size.x, size.y), label,
                   {.size = 14, .shrinkToFit = true});
}

PixelBuffer DrawSheet(const std::vector<Sprite>& sprites) {
  const int count = static_cast<int>(sprites.size());
  // Ten sprites give ceil(sqrt(15)) = 4 columns and 3 rows. The list must not be empty, or the
  // next line would divide by zero; main refuses that case beforehand.
  const int columns = std::min(kMostColumns, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
  const int rows = (count + columns - 1) / columns;
  return PaintOffscreen(Vec2(columns, rows) * kCellSize, [&](Painter& painter) {
    for (int i = 0; i < count; ++i) {
      const Painter::Scope scope(painter);
      // The first sprites get the highest y. With 4 columns and 3 rows, sprite 0 goes to cell (0,
      // 2) and sprite 9 to cell (1, 0).
      painter.Transform({Vec2(i % columns, rows - 1 - i / columns) * kCellSize});
      DrawCell(painter, sprites[i]);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 3) throw std::runtime_error("usage: tumbleyard-sheet OUT.png PREFIX...");
    // The content is looked up beside the executable, so the working directory does not matter.
    const Runtime runtime({.contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content"});
    const std::vector<Sprite> sprites = SpritesStartingWith({argv + 2, argv + argc});
    if (sprites.empty()) throw std::runtime_error("no sprite's name starts that way");
    SavePng(DrawSheet(sprites), argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
