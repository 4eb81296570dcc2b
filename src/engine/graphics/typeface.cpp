/*
 * Finds and opens the fonts, measures lines and turns text into pixels. A text that mixes fonts is
 * cut into runs: FontOfFirst picks the font of a character, SameFontLength extends the run, and
 * Width adds up the runs. Rasterise and Ascent go by the first character alone, so they need a run
 * already cut that way. Widths are kept per text at size 1, for the caller to scale.
 */
#include "engine/graphics/typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/graphics/sdl_handles.h"
#include "engine/log.h"
#include "engine/storage/regular_file.h"
#include "engine/value.h"

namespace engine {
namespace {

// Widths come back as whole pixels, so measuring this large keeps the rounding near a thousandth
// of the type's size.
constexpr int kMeasuringSize = 1000;
/// Sizes are whole points, so a low resolution gives steps finer than a pixel.
constexpr int kPointsPerPixel = 8;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;
constexpr size_t kMostCachedWidths = 8192;

std::filesystem::path FindFont(const std::vector<std::filesystem::path>& folders, const char* fileName) {
  namespace fs = std::filesystem;
  for (const fs::path& folder : folders) {
    // Taking the error here lets a folder that does not exist count as empty instead of throwing.
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  return {};
}

TTF_Font* OpenFont(const std::filesystem::path& file) {
  // The 1 hands the stream over to the font, which closes it.
  TTF_Font* font = TTF_OpenFontRW(RegularFile::ForReading(file, bounds::kFont).ToSdlStream(), 1, kMeasuringSize);
  if (font == nullptr)
    throw DataError(fmt::format("{}: not a font that can be used ({})", file.string(), SDL_GetError()));
  // With glyphs placed between pixels, a text's width is proportional to its size.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

// Joins the payload bits of the first character, which must exist. For the bytes C3 A9 the length
// is 2, the mask 1F leaves 3, and 3 << 6 | 29 gives E9.
uint32_t FirstCodePoint(std::string_view text) {
  const size_t length = CharacterLength(text);
  uint32_t code = static_cast<uint8_t>(text[0]) & (length == 1 ? 0xffU : 0x7fU >> length);
  for (size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<uint8_t>(text[i]) & 0x3fU);
  return code;
}

}  // namespace

size_t CharacterLength(std::string_view text) {
  // Starts at 1, so that loops stepping by this length move on even at a stray continuation byte.
  size_t length = 1;
  while (length < std::min<size_t>(text.size(), 4) && (static_cast<uint8_t>(text[length]) & 0xc0U) == 0x80U) ++length;
  return length;
}

std::vector<std::filesystem::path> Typeface::InstalledFontFolders() {
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

Typeface::Typeface(const std::vector<std::filesystem::path>& folders) {
  if (TTF_Init() != 0) ThrowSdlError("cannot set type");
  std::vector<std::string> unusable;
  for (const char* fileName : {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf"}) {
    const auto file = FindFont(folders, fileName);
    if (file.empty()) continue;
    try {
      TTF_Font* measuring = OpenFont(file);
      try {
        fonts_.push_back({measuring, OpenFont(file)});
      } catch (...) {
        // The first copy is not in fonts_ yet, so nothing else would close it when the second
        // fails to open.
        TTF_CloseFont(measuring);
        throw;
      }
    } catch (const DataError& problem) {
      LogWarning(fmt::format("Not using a font: {}", problem.what()));
      unusable.push_back(file.string());
    }
  }
  if (fonts_.empty()) {
    // A constructor that throws gets no destructor call, so the library is shut down here.
    TTF_Quit();
    const std::string found =
        unusable.empty() ? "no font found" : fmt::format("no font can be used, of {}", fmt::join(unusable, " and "));
    throw std::runtime_error(found + ": install fonts-quicksand or fonts-dejavu-core");
  }
}

Typeface::~Typeface() {
  for (const Font& font : fonts_) {
    TTF_CloseFont(font.measuring);
    TTF_CloseFont(font.drawing);
  }
  TTF_Quit();
}

float Typeface::Width(std::string_view text) {
  // Emptied before the insertion, since clearing afterwards would invalidate the entry being
  // filled.
  if (widths_.size() > kMostCachedWidths) widths_.clear();
  const auto [entry, isNew] = widths_.try_emplace(std::string(text), 0.0F);
  // Runs only for a text not met before; an empty one keeps the width 0.
  while (isNew && !text.empty()) {
    const std::string run(text.substr(0, SameFontLength(text)));
    int width = 0;
    TTF_SizeUTF8(FontOfFirst(run).measuring, run.c_str(), &width, nullptr);
    entry->second += static_cast<float>(width) / kMeasuringSize;
    text.remove_prefix(run.size());
  }
  return entry->second;
}

size_t Typeface::SameFontLength(std::string_view text) const {
  const Font& font = FontOfFirst(text);
  size_t length = 0;
  // Compares addresses: two characters share a font when both lead to the same element of fonts_.
  while (length < text.size() && &FontOfFirst(text.substr(length)) == &font)
    length += CharacterLength(text.substr(length));
  return length;
}

PixelBuffer Typeface::Rasterise(std::string_view text, float pixelSize, int outline) const {
  TTF_Font* font = FontOfFirst(text).drawing;
  // Outline and size stay set on the shared font between calls, so both are set anew each time.
  TTF_SetFontOutline(font, outline);
  TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)), kDotsPerInch, kDotsPerInch);
  const SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255}));
  if (!surface) return {1, 1};  // A text of no width.
  PixelBuffer picture = ToPixels(*surface);
  for (Pixel& pixel : picture.All()) pixel = {255, 255, 255, pixel.a};
  return picture;
}

float Typeface::Ascent(std::string_view text, float pixelSize) const {
  // Scaled from the measuring copy, which leaves the drawing copy's size alone. An ascent of 1000
  // at 20.5 pixels gives 21.
  return std::ceil(static_cast<float>(TTF_FontAscent(FontOfFirst(text).measuring)) * pixelSize / kMeasuringSize);
}

const Typeface::Font& Typeface::FontOfFirst(std::string_view text) const {
  const uint32_t code = FirstCodePoint(text);
  // ASCII takes the first font without a lookup. A character that the first lacks goes to the
  // last, whether or not that one has it. With a single font loaded both are the same, and a text
  // is one run.
  return code < 0x80 || TTF_GlyphIsProvided32(fonts_.front().measuring, code) != 0 ? fonts_.front() : fonts_.back();
}

}  // namespace engine
